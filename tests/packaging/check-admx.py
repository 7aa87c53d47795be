#!/usr/bin/python3
"""Checks the Group Policy template in packaging/windows/admx as the Group Policy editor reads it:
both files well-formed XML (xmllint, when installed), every string and presentation the ADMX names
defined in the English ADML, every control of a presentation tied to an element of its policy and
every element shown, the ADML's revision enough for the ADMX, and each policy writing values the
calculator reads: under the machine's key, with the names and texts it takes.

Usage: check-admx.py FOLDER (the folder holding ZORVAcalc.admx and en-US/ZORVAcalc.adml)."""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

NS = {"p": "http://schemas.microsoft.com/GroupPolicy/2006/07/PolicyDefinitions"}
MACHINE_KEY = r"Software\Policies\ZRLegacy\Calc"
# The texts an enum may write for each value, as the calculator reads them; None: any number.
READABLE = {"Type": {"1", "2"}, "Scale": {"100", "150", "200", "300"}, "Left": None, "Top": None}

folder = sys.argv[1]
admx_path, adml_path = f"{folder}/ZORVAcalc.admx", f"{folder}/en-US/ZORVAcalc.adml"
faults = []

if shutil.which("xmllint"):
    result = subprocess.run(["xmllint", "--noout", admx_path, adml_path], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"not well-formed:\n{result.stderr}")
admx, adml = ET.parse(admx_path).getroot(), ET.parse(adml_path).getroot()

strings = {s.get("id") for s in adml.iterfind(".//p:stringTable/p:string", NS)}
presentations = {p.get("id"): p for p in adml.iterfind(".//p:presentationTable/p:presentation", NS)}
for kind, defined in (("string", strings), ("presentation", presentations)):
    for name in re.findall(r"\$\(" + kind + r"\.([^)]*)\)", open(admx_path, encoding="utf-8").read()):
        if name not in defined:
            faults.append(f"$({kind}.{name}) is not defined in the ADML")

required = admx.find("p:resources", NS).get("minRequiredRevision")
if float(adml.get("revision")) < float(required):
    faults.append(f"the ADML's revision {adml.get('revision')} is below the required {required}")

categories = {c.get("name") for c in admx.iterfind(".//p:categories/p:category", NS)}
support = {d.get("name") for d in admx.iterfind(".//p:supportedOn/p:definitions/p:definition", NS)}
written = set()
for policy in admx.iterfind(".//p:policies/p:policy", NS):
    name = policy.get("name")
    if policy.get("class") != "Machine" or policy.get("key") != MACHINE_KEY:
        faults.append(f"{name} writes to {policy.get('class')} {policy.get('key')}, not Machine {MACHINE_KEY}")
    if policy.find("p:parentCategory", NS).get("ref") not in categories:
        faults.append(f"{name}'s category is not defined")
    if policy.find("p:supportedOn", NS).get("ref") not in support:
        faults.append(f"{name}'s supportedOn is not defined")
    elements = {e.get("id"): e for e in policy.find("p:elements", NS)}
    shown = presentations.get(re.sub(r"^\$\(presentation\.(.*)\)$", r"\1", policy.get("presentation") or ""))
    refs = {c.get("refId") for c in shown} if shown is not None else set()
    if refs != set(elements):
        faults.append(f"{name}: the presentation shows {sorted(refs)}, the policy has {sorted(elements)}")
    for element in elements.values():
        value = element.get("valueName")
        written.add(value)
        if value not in READABLE:
            faults.append(f"{name} writes {value}, which the calculator does not read")
            continue
        for text in element.iterfind(".//p:item/p:value/p:string", NS):
            if READABLE[value] is not None and text.text not in READABLE[value]:
                faults.append(f"{name} writes {value}={text.text!r}, which the calculator does not take")
        if element.tag.endswith("decimal") and element.get("storeAsText") != "true":
            faults.append(f"{name} writes {value} as a number; the calculator's own values are text")
if written != set(READABLE):
    faults.append(f"the template sets {sorted(written)}, the calculator reads {sorted(READABLE)}")

if faults:
    sys.exit("\n".join(faults))
print("the template is consistent")

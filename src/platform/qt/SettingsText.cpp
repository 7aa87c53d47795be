// The settings file's text split into lines and entries (groups, values, the rest) once, the
// same way for reading a group's values and for setting them.
#include "SettingsText.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace zorva::qt {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// One line of the file: its text without the line end, and the line end ("\n", "\r\n", "\r" or
// none on a last line without one).
struct Line {
    std::string_view text;
    std::string_view end;
};

std::vector<Line> SplitLines(std::string_view file) {
    std::vector<Line> lines;
    while (!file.empty()) {
        const auto stop = file.find_first_of("\r\n");
        if (stop == std::string_view::npos) {
            lines.push_back({file, {}});
            break;
        }
        const std::size_t endLength = file.substr(stop, 2) == "\r\n" ? 2 : 1;
        lines.push_back({file.substr(0, stop), file.substr(stop, endLength)});
        file.remove_prefix(stop + endLength);
    }
    return lines;
}

// A value's line ending in an odd number of backslashes goes on in the next line.
bool ContinuesOnNextLine(std::string_view text) {
    const auto last = text.find_last_not_of('\\');
    const std::size_t backslashes = text.size() - (last == std::string_view::npos ? 0 : last + 1);
    return backslashes % 2 == 1;
}

// A group's start, a value (with the lines it goes on in), or any other line (blank, comment,
// text that is neither).
struct Entry {
    enum class Kind { Group, Value, Other } kind;
    std::size_t first;  // its first line
    std::size_t count;  // its lines
    std::string_view name;
    bool blank = false;
    bool open = false;  // a value whose last line asks for a next line the file lacks
};

// A line's text without the byte order mark the file may start with.
std::string_view TextOf(const std::vector<Line>& lines, std::size_t i) {
    std::string_view text = lines[i].text;
    if (i == 0 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::vector<Entry> Entries(const std::vector<Line>& lines) {
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < lines.size();) {
        const std::string_view trimmed = Trimmed(TextOf(lines, i));
        Entry entry{Entry::Kind::Other, i, 1, {}};
        if (trimmed.starts_with('[')) {
            entry.kind = Entry::Kind::Group;
            entry.name = Trimmed(trimmed.substr(1, trimmed.find(']') - 1));
        } else if (const auto equals = trimmed.find('=');
                   !trimmed.starts_with(';') && equals != std::string_view::npos) {
            entry.kind = Entry::Kind::Value;
            entry.name = Trimmed(trimmed.substr(0, equals));
            while (ContinuesOnNextLine(lines[i + entry.count - 1].text)) {
                if (i + entry.count == lines.size()) {
                    entry.open = true;
                    break;
                }
                ++entry.count;
            }
        } else {
            entry.blank = trimmed.empty();
        }
        entries.push_back(entry);
        i += entry.count;
    }
    return entries;
}

// The text after "=" of a value's lines, joined where a line goes on in the next, up to a
// comment.
std::string RawValue(const std::vector<Line>& lines, const Entry& entry) {
    std::string raw;
    for (std::size_t i = entry.first; i < entry.first + entry.count; ++i) {
        std::string_view text = TextOf(lines, i);
        if (i == entry.first) text.remove_prefix(text.find('=') + 1);
        if (ContinuesOnNextLine(text)) text.remove_suffix(1);
        raw += text;
    }
    bool quoted = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\') {
            ++i;
        } else if (raw[i] == '"') {
            quoted = !quoted;
        } else if (raw[i] == ';' && !quoted) {
            raw.resize(i);
            break;
        }
    }
    return raw;
}

void AppendUtf8(std::string& out, uint32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

struct Escape {
    char letter;
    char meaning;
};
constexpr Escape kEscapes[] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                               {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};

int DigitValue(char c, int base) {
    int value = 99;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// A value's text as Qt unquotes and unescapes it: blanks around it dropped unless quoted or
// escaped, an unquoted comma making it a list (read as the empty text), an escape of a code
// point in hexadecimal ("\x41") or octal ("\101") reading on through every digit after it.
std::string Unescaped(std::string_view raw) {
    std::string out;
    bool quoted = false;
    bool wasQuoted = false;
    bool list = false;
    std::size_t keep = 0;  // trailing blanks from here on are dropped
    std::size_t i = raw.find_first_not_of(kBlanks);
    if (i == std::string_view::npos) i = raw.size();
    while (i < raw.size()) {
        const char c = raw[i++];
        if (c == '\\') {
            if (i == raw.size()) break;
            const char letter = raw[i++];
            bool known = false;
            for (const Escape& escape : kEscapes) {
                if (escape.letter == letter) {
                    out += escape.meaning;
                    known = true;
                }
            }
            const int base = letter == 'x' ? 16 : DigitValue(letter, 8) >= 0 ? 8 : 0;
            if (!known && base != 0) {
                if (base == 8) --i;
                if (i < raw.size() && DigitValue(raw[i], base) >= 0) {
                    uint32_t codePoint = 0;
                    for (; i < raw.size() && DigitValue(raw[i], base) >= 0; ++i) {
                        codePoint = codePoint * base + static_cast<uint32_t>(DigitValue(raw[i], base));
                        if (codePoint > 0x10FFFF) codePoint = 0x110000;
                    }
                    AppendUtf8(out, codePoint);
                }
            }
            keep = out.size();
        } else if (c == '"') {
            quoted = !quoted;
            wasQuoted = true;
            if (!quoted) {
                while (i < raw.size() && kBlanks.find(raw[i]) != std::string_view::npos) ++i;
            }
            keep = out.size();
        } else if (c == ',' && !quoted) {
            list = true;
            out.clear();
            keep = 0;
            wasQuoted = false;
            while (i < raw.size() && kBlanks.find(raw[i]) != std::string_view::npos) ++i;
        } else {
            out += c;
        }
    }
    if (list) return {};
    if (!wasQuoted) {
        while (out.size() > keep && kBlanks.find(out.back()) != std::string_view::npos) out.pop_back();
    }
    return out;
}

// A value's text as Qt takes it from its unescaped form: "@@" stands for "@", and Qt's typed
// values ("@Rect(...)") are no text; "@ByteArray(...)" and "@String(...)" hold text.
std::string TextValue(std::string text) {
    if (!text.starts_with('@')) return text;
    if (text.ends_with(')')) {
        for (const std::string_view prefix : {"@ByteArray(", "@String("}) {
            if (text.starts_with(prefix)) return text.substr(prefix.size(), text.size() - prefix.size() - 1);
        }
        for (const std::string_view prefix : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
            if (text.starts_with(prefix)) return {};
        }
        if (text == "@Invalid()") return {};
    }
    if (text.starts_with("@@")) text.erase(0, 1);
    return text;
}

void AppendHexEscape(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
}

const IniValue* ValueNamed(std::span<const IniValue> values, std::string_view name) {
    for (const IniValue& value : values) {
        if (value.first == name) return &value;
    }
    return nullptr;
}

std::string ValueLine(const IniValue& value, std::string_view end) {
    return value.first + "=" + IniValueText(value.second) + std::string(end.empty() ? "\n" : end);
}

}  // namespace

IniValues GroupValues(std::string_view fileText, std::string_view group) {
    const std::vector<Line> lines = SplitLines(fileText);
    IniValues values;
    bool inGroup = false;
    for (const Entry& entry : Entries(lines)) {
        if (entry.kind == Entry::Kind::Group) inGroup = entry.name == group;
        if (entry.kind != Entry::Kind::Value || !inGroup) continue;
        values.insert_or_assign(std::string(entry.name), TextValue(Unescaped(RawValue(lines, entry))));
    }
    return values;
}

std::string IniValueText(std::string_view text) {
    std::string out;
    // A text starting with "@" would read as a typed value ("@Variant(...)"): Qt doubles it.
    if (!text.empty() && text.front() == '@') out += '@';
    bool needsQuotes = false;
    bool escapeIfHexDigit = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        // A "\x" escape reads on through every hexadecimal digit after it.
        if (escapeIfHexDigit && std::isxdigit(byte)) {
            AppendHexEscape(out, byte);
            continue;
        }
        escapeIfHexDigit = false;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    AppendHexEscape(out, byte);
                    escapeIfHexDigit = true;
                } else {
                    out += c;  // UTF-8 as it is
                }
        }
    }
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
    return out;
}

std::string WithGroupValues(std::string_view fileText, std::string_view group,
                            std::span<const IniValue> values) {
    const std::vector<Line> lines = SplitLines(fileText);
    std::string out;
    out.reserve(fileText.size() + 64 * values.size());
    std::vector<bool> written(values.size(), false);
    // Where the values the group lacks go: after the last value or comment of its last block.
    std::size_t insertAt = std::string::npos;
    bool insertAfterOpenValue = false;
    bool inGroup = false;
    const auto appendLines = [&](const Entry& entry) {
        for (std::size_t i = entry.first; i < entry.first + entry.count; ++i) {
            out.append(lines[i].text).append(lines[i].end);
        }
    };
    for (const Entry& entry : Entries(lines)) {
        if (entry.kind == Entry::Kind::Group) inGroup = entry.name == group;
        const IniValue* value =
            inGroup && entry.kind == Entry::Kind::Value ? ValueNamed(values, entry.name) : nullptr;
        if (value != nullptr) {
            const Line& first = lines[entry.first];
            out.append(
                first.text.substr(0, first.text.size() - TextOf(lines, entry.first).size()));  // a mark
            out += ValueLine(*value, lines[entry.first + entry.count - 1].end);
            written[static_cast<std::size_t>(value - values.data())] = true;
        } else {
            appendLines(entry);
        }
        if (inGroup && !entry.blank) {
            insertAt = out.size();
            insertAfterOpenValue = value == nullptr && entry.open;
        }
    }
    std::string missing;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!written[i]) missing += ValueLine(values[i], "\n");
    }
    if (missing.empty()) return out;
    // A line end after the last line where it lacks one, then an empty line where a value there
    // asks for a next line; a lone "\r" is followed by "\r" (a "\n" would join it).
    const auto endLastLine = [](std::string& text, char last, bool emptyLine) {
        if (last != '\n' && last != '\r') {
            text += '\n';
            last = '\n';
        }
        if (emptyLine) text += last;
    };
    if (insertAt == std::string::npos) {
        // A new group at the end, apart from what is there by an empty line.
        if (!out.empty()) endLastLine(out, out.back(), true);
        out += '[' + std::string(group) + "]\n" + missing;
        return out;
    }
    std::string before;
    endLastLine(before, out[insertAt - 1], insertAfterOpenValue);
    out.insert(insertAt, before + missing);
    return out;
}

}  // namespace zorva::qt

// The Linux settings file: the calculator's values set in a file a user may have edited (every
// other line kept), values that Qt reads back as written, and a replacement that leaves the old
// file byte for byte, with nothing beside it, when the disk takes no more.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "QtSettingsStore.h"
#include "SettingsFile.h"

namespace zorva::qt {
namespace {

// The four values every text case writes into group "Calc"; a name the file lacks is added in this
// order, as the "Empty" and "GroupAddedAfterOthers" results show: Left, Top, Type, Scale.
const std::vector<IniValue> kSaved = {{"Left", "1500"}, {"Top", "-30"}, {"Type", "2"}, {"Scale", "150"}};

// One file edit: before is the text given to WithGroupValues and after the exact text expected
// back, so line ends, blank lines and a leading byte order mark all count.
struct EditCase {
    const char* name;
    std::string before;
    std::string after;
};

// Lets gtest show a failing case by its name instead of dumping both texts.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsText : public testing::TestWithParam<EditCase> {};

// Each case hands its before text to WithGroupValues with group "Calc" and kSaved, and the result
// must equal the after text byte for byte. In "CommentsOtherValuesAndGroupsKept", "Left = 0"
// becomes "Left=1500" in its place. Top, Type and Scale are missing, so they go after "Colour=red"
// and before the blank line that precedes [Other].
TEST_P(SettingsText, GetsTheValuesAndKeepsEveryOtherLine) {
    EXPECT_EQ(WithGroupValues(GetParam().before, "Calc", kSaved), GetParam().after);
}

// The last argument names each generated test after its case, so case names must stay unique and
// usable as test names. In "AnotherValueGoingOnIsKept", the "Left=2" after "Note=a\" belongs to
// Note and is kept, so only the later "Left=3" is replaced.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsText,
    testing::Values(
        EditCase{"Empty", "", "[Calc]\nLeft=1500\nTop=-30\nType=2\nScale=150\n"},
        EditCase{"ValuesReplacedInPlace", "[Calc]\nType=1\nLeft=0\nTop=0\nScale=100\n",
                 "[Calc]\nType=2\nLeft=1500\nTop=-30\nScale=150\n"},
        EditCase{
            "CommentsOtherValuesAndGroupsKept",
            "; mine\n[General]\nLeft=7\n\n[Calc]\n; where it was\nLeft = 0\nColour=red\n\n[Other]\nTop=9\n",
            "; mine\n[General]\nLeft=7\n\n[Calc]\n; where it was\nLeft=1500\nColour=red\n"
            "Top=-30\nType=2\nScale=150\n\n[Other]\nTop=9\n"},
        EditCase{"GroupAddedAfterOthers", "[Other]\nA=1",
                 "[Other]\nA=1\n\n[Calc]\nLeft=1500\nTop=-30\nType=2\nScale=150\n"},
        EditCase{"LastLineWithoutItsEnd", "[Calc]\nLeft=1",
                 "[Calc]\nLeft=1500\nTop=-30\nType=2\nScale=150\n"},
        EditCase{"WindowsLineEndsKept", "[Calc]\r\nLeft=1\r\nTop=2\r\nType=1\r\nScale=100\r\n",
                 "[Calc]\r\nLeft=1500\r\nTop=-30\r\nType=2\r\nScale=150\r\n"},
        EditCase{"AValueGoingOnInTheNextLinesIsReplacedWhole",
                 "[Calc]\nLeft=1\\\n2\\\n3\nTop=0\nType=1\nScale=1\n",
                 "[Calc]\nLeft=1500\nTop=-30\nType=2\nScale=150\n"},
        EditCase{"AnotherValueGoingOnIsKept", "[Calc]\nNote=a\\\nLeft=2\nTop=0\nType=1\nScale=1\nLeft=3\n",
                 "[Calc]\nNote=a\\\nLeft=2\nTop=-30\nType=2\nScale=150\nLeft=1500\n"},
        EditCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[Calc]\nLeft=1\nTop=2\nType=1\nScale=100\n",
                 "\xEF\xBB\xBF[Calc]\nLeft=1500\nTop=-30\nType=2\nScale=150\n"}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// Values written into a file and read back by Qt.
class SettingsFolder : public testing::Test {
protected:
    // A file inside this test's own temporary folder; the default name is also the one the
    // failed-replacement test looks for in the error text.
    std::string Path(const char* name = "zorvacalc.conf") const {
        return folder_.filePath(name).toStdString();
    }
    // Read in binary so line ends come back untouched; a missing file gives an empty string.
    std::string Contents() const {
        std::ifstream in(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The stream is a temporary, so it is closed and flushed by the end of this statement, before
    // the code under test opens the file.
    void Put(const std::string& contents) const { std::ofstream(Path(), std::ios::binary) << contents; }
    // Hidden is included so that a leftover file beginning with a dot would still be counted as
    // lying beside the settings file.
    QStringList Entries() const {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir folder_;
};

TEST_F(SettingsFolder, QtReadsEveryValueBackAsWritten) {
    // Each value hits something Qt's INI format treats specially: blanks at the ends, ';', ',' and
    // '=', quotes, backslashes, a leading '@', control characters, UTF-8 beyond ASCII and an empty
    // text. The "Controls" literal is split so that the hex escape ends after 01 and does not
    // swallow the following '1'.
    const std::vector<IniValue> values = {{"Plain", "-12.5e3"},
                                          {"Blanks", " 12.5e1 #x"},
                                          {"Separators", "a;b,c=d"},
                                          {"Quotes", "say \"hi\""},
                                          {"Backslash", "C:\\dir\\"},
                                          {"At", "@Variant(x)"},
                                          {"Controls",
                                           "a\tb\nc\x01"
                                           "1"},
                                          {"Unicode", "\xC3\xBC\xE2\x82\xAC"},
                                          {"Empty", ""}};
    // An empty FileError means success here and in the other tests.
    ASSERT_EQ(ReplaceFileContents(Path(), WithGroupValues("", "Calc", values)), "");
    // Qt reads the file by its own rules, with keys named "group/name", so every value must
    // survive WithGroupValues' quoting and escaping.
    const QSettings read(QString::fromStdString(Path()), QSettings::IniFormat);
    for (const auto& [name, text] : values) {
        EXPECT_EQ(read.value(QStringLiteral("Calc/") + QString::fromStdString(name)).toString().toStdString(),
                  text)
            << name;
    }
}

// A replacement given a symbolic link's path must change the target's contents while the link
// stays a link, the target keeps its mode, and no third file is left in the folder.
TEST_F(SettingsFolder, AReplacementKeepsTheFilesPermissionsAndALinkToIt) {
    Put("[Calc]\nLeft=1\n");
    // The mode checked at the end, after the replacement.
    ASSERT_EQ(chmod(Path().c_str(), 0640), 0);
    ASSERT_EQ(symlink(Path().c_str(), Path("link.conf").c_str()), 0);
    // The replacement is given the link, not the file it points to.
    ASSERT_EQ(ReplaceFileContents(Path("link.conf"), "new\n"), "");
    EXPECT_EQ(Contents(), "new\n");
    struct stat status {};
    // lstat does not follow the link, so this checks the link itself; the stat below looks at the
    // real file.
    ASSERT_EQ(lstat(Path("link.conf").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(stat(Path().c_str(), &status), 0);
    // The mask drops the file-type bits and keeps only the permission bits.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("link.conf"), QStringLiteral("zorvacalc.conf")}));
}

// A disk that takes no more than a few bytes: the file size limit fails writes as a full disk does.
class FullDisk {
public:
    // SIGXFSZ is ignored first, because a write past RLIMIT_FSIZE otherwise sends that signal,
    // whose default action ends the process; with it ignored, the write fails with EFBIG instead.
    // Only the soft limit is lowered; the saved hard limit lets the destructor raise it back.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse order: the limit goes back up before SIGXFSZ gets its old
    // handler.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    // The limits in force before, filled by getrlimit.
    rlimit saved_{};
    // The SIGXFSZ handler in force before, as std::signal returned it.
    void (*signal_)(int) = nullptr;
};

// old is 59 bytes and the new text is 159 (old plus 100 'x'). Neither fits under the 16-byte
// limit, so the new text cannot be written. The old file must then survive unchanged, and the
// error must name it.
TEST_F(SettingsFolder, AFailedReplacementLeavesTheOldFileAndNothingBesideIt) {
    const std::string old = "; a user's note\n[Calc]\nLeft=3000\nTop=1500\nType=2\nScale=200\n";
    Put(old);
    {
        // Scoped so that the limit is lifted before the file is read back and the folder listed.
        const FullDisk disk(16);
        const FileError error = ReplaceFileContents(Path(), old + std::string(100, 'x'));
        EXPECT_NE(error.find("zorvacalc.conf"), std::string::npos) << error;
    }
    EXPECT_EQ(Contents(), old);
    // Only the settings file: nothing written on the way may remain beside it.
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("zorvacalc.conf")});
}

// A half-written "zorvacalc.conf.saving", as a save stopped midway would leave, must neither make
// the next save fail nor outlive it.
TEST_F(SettingsFolder, AWaitingFileAKilledSaveLeftIsClearedByTheNextSave) {
    Put("[Calc]\nLeft=1\n");
    std::ofstream(Path("zorvacalc.conf.saving")) << "half";
    ASSERT_EQ(ReplaceFileContents(Path(), "[Calc]\nLeft=2\n"), "");
    EXPECT_EQ(Contents(), "[Calc]\nLeft=2\n");
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("zorvacalc.conf")});
}

// The user's settings file of an application, where QSettings finds it (found without asking
// QSettings, which would wait on a pipe there).
std::string UserFilePath(const char* application) {
    // QSettings puts an IniFormat file for organisation "application" at this folder under the
    // generic config location; the file name is the same for every application here.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QLatin1Char('/') + QLatin1String(application);
    // Creates missing parents as well; its result is not checked.
    QDir().mkpath(folder);
    return (folder + QStringLiteral("/zorvacalc.conf")).toStdString();
}

// Writes the text in text mode, replacing any earlier file, and returns the path for later checks.
std::string UserFileWith(const char* application, const std::string& contents) {
    const std::string path = UserFilePath(application);
    std::ofstream(path) << contents;
    return path;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Mine and the comment stay; Left is replaced in place; the missing Top and Type are appended
// after Mine. Read then finds both the saved values and the user's own.
TEST(QtSettings, OneSaveWritesEveryValueIntoTheUsersFileKeepingTheRest) {
    QtSettingsStore store;
    const std::string path = UserFileWith("ZRLegacyBatch", "; kept\n[Calc]\nLeft=1\nMine=yes\n");
    const SettingsValue values[] = {{u"Left", u"600"}, {u"Top", u"750"}, {u"Type", u"2"}};
    store.WriteValues(u"ZRLegacyBatch", u"Calc", values);
    EXPECT_EQ(store.Read(u"ZRLegacyBatch", u"Calc", u"Left"), std::u16string(u"600"));
    EXPECT_EQ(store.Read(u"ZRLegacyBatch", u"Calc", u"Top"), std::u16string(u"750"));
    EXPECT_EQ(store.Read(u"ZRLegacyBatch", u"Calc", u"Mine"), std::u16string(u"yes"));
    EXPECT_EQ(FileText(path), "; kept\n[Calc]\nLeft=600\nMine=yes\nTop=750\nType=2\n");
}

// As in the SettingsFolder case, but through QtSettingsStore: WriteValues reports nothing here, so
// the test checks the file and the folder directly.
TEST(QtSettings, ASaveTheDiskCannotTakeLeavesTheSavedSettingsAsTheyWere) {
    QtSettingsStore store;
    const std::string old = "[Calc]\nLeft=3000\nTop=1500\nType=2\nScale=200\n";
    const std::string path = UserFileWith("ZRLegacyFull", old);
    const SettingsValue values[] = {{u"Left", u"600"}, {u"Top", u"750"}, {u"Type", u"1"}, {u"Scale", u"100"}};
    {
        const FullDisk disk(16);
        store.WriteValues(u"ZRLegacyFull", u"Calc", values);
    }
    EXPECT_EQ(FileText(path), old);
    // The application's folder must hold only the settings file.
    EXPECT_EQ(QDir(QFileInfo(QString::fromStdString(path)).absolutePath())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("zorvacalc.conf")});
}

// A save into a file with a line that reads badly elsewhere: the next start reads every value
// the close wrote.
struct MalformedCase {
    const char* name;
    std::string contents;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedBesideAMalformedLine : public testing::TestWithParam<MalformedCase> {};

// A fresh QtSettingsStore stands for the next start, so nothing held in the writing store can
// help. The Other group's count of values must come out as it went in.
TEST_P(SavedBesideAMalformedLine, ReadsBackAsSaved) {
    QtSettingsStore store;
    const std::string path = UserFileWith("ZRLegacyMalformed", GetParam().contents);
    const SettingsValue values[] = {{u"Left", u"600"}, {u"Top", u"750"}, {u"Type", u"2"}, {u"Scale", u"150"}};
    store.WriteValues(u"ZRLegacyMalformed", u"Calc", values);
    for (const SettingsValue& value : values) {
        // The name is narrowed one code unit per char, which reads correctly for these ASCII
        // names.
        EXPECT_EQ(QtSettingsStore().Read(u"ZRLegacyMalformed", u"Calc", value.name), value.value)
            << std::string(value.name.begin(), value.name.end()) << " in\n"
            << FileText(path);
    }
    EXPECT_EQ(GroupValues(FileText(path), "Other").size(), GroupValues(GetParam().contents, "Other").size());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavedBesideAMalformedLine,
    testing::Values(MalformedCase{"UnbalancedQuoteInAnotherGroup", "[Other]\nname=\"abc\n"},
                    MalformedCase{"UnbalancedQuoteBeforeTheGroup", "[Other]\nname=\"abc\n[Calc]\nLeft=1\n"},
                    MalformedCase{"LinesEndedByCarriageReturns", "[Calc]\rLeft=1\r[Other]\rTop=2\r"},
                    MalformedCase{"CarriageReturnsAndNoGroup", "[Other]\rA=1\rB=2\r"},
                    MalformedCase{"GroupLastValueAsksForANextLine", "[Calc]\nNote=a\\"},
                    MalformedCase{"GroupLastValueAsksForANextLineAfterACarriageReturn", "[Calc]\rNote=a\\\r"},
                    MalformedCase{"OtherLastValueAsksForANextLine", "[Other]\nNote=a\\\r"},
                    MalformedCase{"ACommentAfterAValue", "[Calc]\nLeft=1 ; first\nTop=\"2;\" ; x\n"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

// Values as they are read from a file a user or Qt wrote.
struct ReadCase {
    const char* name;
    std::string contents;
    // The values GroupValues must return for group "Calc".
    IniValues read;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsReading : public testing::TestWithParam<ReadCase> {};

// In "OtherGroupsAndTheLastOfANameWin", the Left before any group and the Left under Other are
// ignored, and the last Left under Calc gives "4".
TEST_P(SettingsReading, GivesTheGroupsValues) {
    EXPECT_EQ(GroupValues(GetParam().contents, "Calc"), GetParam().read);
}

// The expected values pin the rules down. A quoted value keeps its blanks. "\x41" and "\101" both
// read as escapes. "\n" gives a newline and the unknown "\q" is dropped. Text after ';' outside
// quotes is a comment. A list or an @-typed value reads as empty text. "@@x" gives "@x" and
// "@String(7)" gives "7".
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsReading,
    testing::Values(ReadCase{"BlanksAroundNamesAndValues",
                             "[Calc]\n  Left = 1500 \t\nTop=\n",
                             {{"Left", "1500"}, {"Top", ""}}},
                    ReadCase{"OtherGroupsAndTheLastOfANameWin",
                             "Left=1\n[Other]\nLeft=2\n[ Calc ]\nLeft=3\n[Calc]\nLeft=4\n",
                             {{"Left", "4"}}},
                    ReadCase{"QuotesEscapesAndComments",
                             "[Calc]\nA=\" 1 \"\nB=\\x41\\101\\n\\q\nC=x ; note\n; Left=9\nD=\"a;b\"\n",
                             {{"A", " 1 "}, {"B", "AA\n"}, {"C", "x"}, {"D", "a;b"}}},
                    ReadCase{"AValueGoingOnInTheNextLines",
                             "[Calc]\nLeft=1\\\r\n2\\\n3\nTop=4",
                             {{"Left", "123"}, {"Top", "4"}}},
                    ReadCase{"ListsAndTypedValuesAreNoText",
                             "[Calc]\nA=1,2\nB=@Rect(1 2 3 4)\nC=@@x\nD=@String(7)\n",
                             {{"A", ""}, {"B", ""}, {"C", "@x"}, {"D", "7"}}},
                    ReadCase{"ByteOrderMark", "\xEF\xBB\xBF[Calc]\nLeft=1\n", {{"Left", "1"}}},
                    ReadCase{"AGroupWithoutItsBracket", "[Calc\nLeft=1\n", {{"Left", "1"}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// What sits at the settings path when it is no plain file the user can write: nothing is read
// or written through it, nothing waits on it, and it stays as it was.
class SettingsPath : public SettingsFolder {
protected:
    // Must match the name UserFile passes to UserFilePath.
    static constexpr const char16_t* kApplication = u"ZRLegacyPath";
    // The user's file's path, with nothing there.
    static std::string UserFile() {
        // unlink's result is ignored, since there may be nothing to remove.
        const std::string path = UserFilePath("ZRLegacyPath");
        unlink(path.c_str());
        return path;
    }
    static void Save() {
        // Only Left and Top, hence the two lines expected in ADanglingLinkGetsItsFile.
        const SettingsValue values[] = {{u"Left", u"600"}, {u"Top", u"750"}};
        QtSettingsStore().WriteValues(kApplication, u"Calc", values);
    }
    static std::optional<std::u16string> ReadLeft() {
        return QtSettingsStore().Read(kApplication, u"Calc", u"Left");
    }
    // Looks at the path itself, not through a link; 0 when nothing is there, which equals no S_IF
    // type.
    static mode_t TypeAt(const std::string& path) {
        struct stat status {};
        return lstat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
    }
    // Puts a link at the user's file to target.
    std::string LinkTo(const std::string& target) const {
        const std::string link = UserFile();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_EQ(symlink(target.c_str(), link.c_str()), 0);
        return link;
    }
};

// Opening a FIFO for reading blocks until a writer comes, so reading it would hang the test.
// Reading must give nothing, and saving must leave the FIFO in place.
TEST_F(SettingsPath, AFifoIsNeitherWaitedOnNorReplaced) {
    const std::string fifo = UserFile();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadLeft(), std::nullopt);
    Save();
    EXPECT_EQ(TypeAt(fifo), static_cast<mode_t>(S_IFIFO));

    // The machine-wide defaults' file as well.
    const QString machine = qEnvironmentVariable("XDG_CONFIG_DIRS") + QStringLiteral("/ZRLegacyPath");
    // The machine-wide file goes under XDG_CONFIG_DIRS plus the application name, with the same
    // file name.
    QDir().mkpath(machine);
    ASSERT_EQ(mkfifo((machine + QStringLiteral("/zorvacalc.conf")).toStdString().c_str(), 0600), 0);
    EXPECT_EQ(QtSettingsStore().ReadMachineDefault(kApplication, u"Calc", u"Type"), std::nullopt);
}

TEST_F(SettingsPath, ALinkToADeviceKeepsTheDevice) {
    if (geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
    // A node of /dev/null of this test's own, so that a fault cannot harm the real one.
    const std::string device = Path("null");
    ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    const std::string link = LinkTo(device);
    // Nothing is read through the link, and the save must leave both the device node and the link
    // as they were.
    EXPECT_EQ(ReadLeft(), std::nullopt);
    Save();
    EXPECT_EQ(TypeAt(device), static_cast<mode_t>(S_IFCHR));
    EXPECT_EQ(TypeAt(link), static_cast<mode_t>(S_IFLNK));
}

TEST_F(SettingsPath, AnEndlessDeviceAndAHugeFileAreNotRead) {
    FileError error;
    // /dev/zero never ends, so it must be refused by its type before any reading.
    EXPECT_EQ(ReadWholeFile("/dev/zero", error), "");
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

    Put("[Calc]\nLeft=1\n");
    // 65 << 20 is 68,157,440 bytes, which ReadWholeFile must refuse by size; replacing the file
    // must report an error too.
    ASSERT_EQ(truncate(Path().c_str(), 65 << 20), 0);  // sparse: no room taken on the disk
    EXPECT_EQ(ReadWholeFile(Path(), error), "");
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    EXPECT_NE(ReplaceFileContents(Path(), "[Calc]\nLeft=2\n"), "");
}

// A link whose target does not exist: reading gives nothing, and the save creates the target
// through the link, which stays a link.
TEST_F(SettingsPath, ADanglingLinkGetsItsFile) {
    const std::string target = Path("kept.conf");
    const std::string link = LinkTo(target);
    EXPECT_EQ(ReadLeft(), std::nullopt);
    Save();
    EXPECT_EQ(TypeAt(link), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(FileText(target), "[Calc]\nLeft=600\nTop=750\n");
    EXPECT_EQ(ReadLeft(), std::u16string(u"600"));
}

TEST_F(SettingsPath, AReadOnlyFileIsLeftAsItIs) {
    const std::string path = UserFile();
    std::ofstream(path) << "[Calc]\nLeft=1\n";
    // A file the user cannot write: the save must leave it as it was, and its value must still
    // read back.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    Save();
    EXPECT_EQ(FileText(path), "[Calc]\nLeft=1\n");
    EXPECT_EQ(ReadLeft(), std::u16string(u"1"));
    // Writable again, so the next user of this path can replace it.
    chmod(path.c_str(), 0644);
}

}  // namespace
}  // namespace zorva::qt

// The spoken names of the face's keys, lines and pop-up items, one row per language: the words
// a pupil would say aloud ("plus", "geteilt durch", "racine carrée"), not the keys' captions.
#include "locale/SpokenNames.h"

#include <array>

namespace zorva {
namespace {

// One language's names, in the order of SpokenName.
struct Names {
    // Rows are filled by position, so the nth string of a row lands in the nth field. This order
    // must match kFields and SpokenName. A row with fewer strings leaves the remaining fields
    // empty, and SpokenNameOf then speaks those in English.
    std::u16string_view decimalComma, decimalPoint, plus, minus, times, dividedBy, equals, percent,
        squareRoot, reciprocal, changeSign, memoryClear, memoryRecall, memoryStore, memoryAdd, clear,
        clearEntry, backspace, close, numberLine, expressionLine, keypadMenu, fullKeypad, compactKeypad,
        sizeChoice;
};

// The field of each SpokenName.
constexpr std::array<std::u16string_view Names::*, kSpokenNameCount> kFields = {
    &Names::decimalComma,   &Names::decimalPoint, &Names::plus,       &Names::minus,
    &Names::times,          &Names::dividedBy,    &Names::equals,     &Names::percent,
    &Names::squareRoot,     &Names::reciprocal,   &Names::changeSign, &Names::memoryClear,
    &Names::memoryRecall,   &Names::memoryStore,  &Names::memoryAdd,  &Names::clear,
    &Names::clearEntry,     &Names::backspace,    &Names::close,      &Names::numberLine,
    &Names::expressionLine, &Names::keypadMenu,   &Names::fullKeypad, &Names::compactKeypad,
    &Names::sizeChoice,
};

// clang-format off
constexpr Names kEnglish = {
    u"decimal comma", u"decimal point", u"plus", u"minus", u"times", u"divided by", u"equals",
    u"percent", u"square root", u"reciprocal", u"change sign", u"memory clear", u"memory recall",
    u"memory store", u"memory add", u"clear", u"clear entry", u"backspace", u"close", u"number",
    u"calculation", u"keypad", u"full keypad", u"compact keypad", u"size {}"};

// Indices 2 and 8 use this row; neither index is a dot language, so the decimal key speaks the
// decimalComma entry. The square-root key is spoken with this row's name while its caption is
// "Rac".
constexpr Names kFrench = {
    u"virgule", u"point", u"plus", u"moins", u"fois", u"divisé par", u"égal", u"pour cent",
    u"racine carrée", u"inverse", u"changer de signe", u"effacer la mémoire", u"rappeler la mémoire",
    u"mettre en mémoire", u"ajouter à la mémoire", u"effacer", u"effacer la saisie",
    u"retour arrière", u"fermer", u"nombre", u"calcul", u"clavier", u"clavier complet",
    u"clavier réduit", u"taille {}"};

// Index 3 has a comma face, so the decimal key speaks the decimalComma entry.
constexpr Names kGerman = {
    u"Komma", u"Punkt", u"plus", u"minus", u"mal", u"geteilt durch", u"gleich", u"Prozent",
    u"Quadratwurzel", u"Kehrwert", u"Vorzeichen wechseln", u"Speicher löschen", u"Speicher abrufen",
    u"in Speicher legen", u"zum Speicher addieren", u"löschen", u"Eingabe löschen", u"Rücktaste",
    u"schließen", u"Zahl", u"Rechnung", u"Tastenfeld", u"großes Tastenfeld", u"kleines Tastenfeld",
    u"Größe {}"};

// Index 4 normally has a comma face, but LCID 2058 forces '.', so for it the decimal key speaks
// the decimalPoint entry, "punto".
constexpr Names kSpanish = {
    u"coma", u"punto", u"más", u"menos", u"por", u"dividido entre", u"igual", u"por ciento",
    u"raíz cuadrada", u"inverso", u"cambiar signo", u"borrar memoria", u"recuperar memoria",
    u"guardar en memoria", u"sumar a memoria", u"borrar", u"borrar entrada", u"retroceso",
    u"cerrar", u"número", u"cálculo", u"teclado", u"teclado completo", u"teclado reducido",
    u"tamaño {}"};

// Index 5 has a comma face, and its divide key shows "/" while being spoken with this row's
// dividedBy entry.
constexpr Names kRussian = {
    u"запятая", u"точка", u"плюс", u"минус", u"умножить на", u"разделить на", u"равно",
    u"процент", u"квадратный корень", u"обратное число", u"сменить знак", u"очистить память",
    u"вызвать из памяти", u"записать в память", u"прибавить к памяти", u"очистить",
    u"очистить ввод", u"стереть", u"закрыть", u"число", u"вычисление", u"клавиатура",
    u"полная клавиатура", u"малая клавиатура", u"размер {}"};

// Index 6 is a dot language, so the decimal key speaks the second entry; the divide key shows "/".
constexpr Names kArabic = {
    u"فاصلة", u"فاصلة عشرية", u"زائد", u"ناقص", u"ضرب", u"قسمة", u"يساوي", u"بالمئة",
    u"الجذر التربيعي", u"المقلوب", u"تغيير الإشارة", u"مسح الذاكرة", u"استدعاء الذاكرة",
    u"حفظ في الذاكرة", u"إضافة إلى الذاكرة", u"مسح", u"مسح الإدخال", u"حذف للخلف", u"إغلاق",
    u"العدد", u"العملية الحسابية", u"لوحة المفاتيح", u"لوحة المفاتيح الكاملة",
    u"لوحة المفاتيح المصغرة", u"الحجم {}"};

// Index 9 is a dot language with a "/" divide key. This row is also spoken for LCIDs 4100, 1054
// and 2110, which select Chinese (Simplified).
constexpr Names kChineseSimplified = {
    u"逗号", u"小数点", u"加", u"减", u"乘", u"除以", u"等于", u"百分比", u"平方根", u"倒数",
    u"改变正负号", u"清除存储", u"读取存储", u"存入存储", u"加到存储", u"清除", u"清除输入",
    u"退格", u"关闭", u"数字", u"算式", u"键盘", u"完整键盘", u"简易键盘", u"大小 {}"};

// Index 10 is a dot language with a "/" divide key, so the decimal key speaks the decimalPoint
// entry.
constexpr Names kJapanese = {
    u"カンマ", u"小数点", u"たす", u"ひく", u"かける", u"わる", u"イコール", u"パーセント",
    u"平方根", u"逆数", u"符号を変える", u"メモリー消去", u"メモリー呼び出し", u"メモリーに保存",
    u"メモリーにたす", u"クリア", u"入力をクリア", u"一文字消す", u"閉じる", u"数", u"計算",
    u"キーパッド", u"大きいキーパッド", u"小さいキーパッド", u"大きさ {}"};

// Index 11 has a comma face and the division-sign caption.
constexpr Names kItalian = {
    u"virgola", u"punto", u"più", u"meno", u"per", u"diviso", u"uguale", u"per cento",
    u"radice quadrata", u"reciproco", u"cambia segno", u"cancella memoria", u"richiama memoria",
    u"salva in memoria", u"aggiungi alla memoria", u"cancella", u"cancella numero",
    u"cancella ultima cifra", u"chiudi", u"numero", u"calcolo", u"tastierino",
    u"tastierino completo", u"tastierino ridotto", u"dimensione {}"};

// Index 12 has a comma face, so the first entry is the one spoken for the decimal key.
constexpr Names kHungarian = {
    u"tizedesvessző", u"tizedespont", u"plusz", u"mínusz", u"szorozva", u"osztva", u"egyenlő",
    u"százalék", u"négyzetgyök", u"reciprok", u"előjelváltás", u"memória törlése",
    u"memória előhívása", u"mentés a memóriába", u"hozzáadás a memóriához", u"törlés",
    u"bevitel törlése", u"visszatörlés", u"bezárás", u"szám", u"számítás", u"billentyűzet",
    u"teljes billentyűzet", u"kis billentyűzet", u"méret {}"};

// Index 13 has a comma face.
constexpr Names kCzech = {
    u"čárka", u"tečka", u"plus", u"mínus", u"krát", u"děleno", u"rovná se", u"procento",
    u"druhá odmocnina", u"převrácená hodnota", u"změnit znaménko", u"vymazat paměť",
    u"vyvolat z paměti", u"uložit do paměti", u"přičíst do paměti", u"vymazat",
    u"vymazat zadání", u"smazat znak", u"zavřít", u"číslo", u"výpočet", u"klávesnice",
    u"úplná klávesnice", u"malá klávesnice", u"velikost {}"};

// Index 14 has a comma face.
constexpr Names kTurkish = {
    u"virgül", u"nokta", u"artı", u"eksi", u"çarpı", u"bölü", u"eşittir", u"yüzde",
    u"karekök", u"bir bölü sayı", u"işaret değiştir", u"belleği temizle", u"bellekten çağır",
    u"belleğe kaydet", u"belleğe ekle", u"temizle", u"girişi temizle", u"geri sil", u"kapat",
    u"sayı", u"işlem", u"tuş takımı", u"tam tuş takımı", u"küçük tuş takımı", u"boyut {}"};

// Index 15, selected only by 2070, has a comma face.
constexpr Names kPortuguesePortugal = {
    u"vírgula", u"ponto", u"mais", u"menos", u"vezes", u"a dividir por", u"igual", u"por cento",
    u"raiz quadrada", u"inverso", u"mudar o sinal", u"limpar a memória", u"recuperar a memória",
    u"guardar na memória", u"somar à memória", u"limpar", u"limpar a entrada", u"apagar",
    u"fechar", u"número", u"cálculo", u"teclado", u"teclado completo", u"teclado compacto",
    u"tamanho {}"};

// This is a separate row because Brazil has its own index, 16, selected by 1046. It differs from
// the Portugal row only in a few entries such as dividedBy, changeSign and memoryStore.
constexpr Names kPortugueseBrazil = {
    u"vírgula", u"ponto", u"mais", u"menos", u"vezes", u"dividido por", u"igual", u"por cento",
    u"raiz quadrada", u"inverso", u"trocar o sinal", u"limpar a memória", u"recuperar a memória",
    u"salvar na memória", u"somar à memória", u"limpar", u"limpar a entrada", u"apagar",
    u"fechar", u"número", u"cálculo", u"teclado", u"teclado completo", u"teclado compacto",
    u"tamanho {}"};

// Index 17 has a comma face.
constexpr Names kDutch = {
    u"komma", u"punt", u"plus", u"min", u"keer", u"gedeeld door", u"is gelijk aan", u"procent",
    u"wortel", u"omgekeerde", u"teken omdraaien", u"geheugen wissen", u"geheugen ophalen",
    u"in geheugen zetten", u"bij geheugen optellen", u"wissen", u"invoer wissen", u"terug",
    u"sluiten", u"getal", u"berekening", u"toetsenblok", u"volledig toetsenblok",
    u"klein toetsenblok", u"grootte {}"};

// Index 18 has a comma face.
constexpr Names kDanish = {
    u"komma", u"punktum", u"plus", u"minus", u"gange", u"divideret med", u"lig med", u"procent",
    u"kvadratrod", u"omvendt tal", u"skift fortegn", u"ryd hukommelsen", u"hent fra hukommelsen",
    u"gem i hukommelsen", u"læg til hukommelsen", u"ryd", u"ryd indtastning", u"slet tilbage",
    u"luk", u"tal", u"regnestykke", u"tastatur", u"fuldt tastatur", u"lille tastatur",
    u"størrelse {}"};

// Index 19 has a comma face and is selected only by 1086. Malay in Brunei (2110) hears the Chinese
// (Simplified) row instead.
constexpr Names kMalay = {
    u"koma", u"titik perpuluhan", u"tambah", u"tolak", u"darab", u"bahagi", u"sama dengan",
    u"peratus", u"punca kuasa dua", u"salingan", u"tukar tanda", u"kosongkan memori",
    u"panggil memori", u"simpan dalam memori", u"tambah ke memori", u"kosongkan",
    u"kosongkan masukan", u"padam ke belakang", u"tutup", u"nombor", u"pengiraan", u"pad kekunci",
    u"pad kekunci penuh", u"pad kekunci ringkas", u"saiz {}"};

// Index 20 is a dot language with a "/" divide key, so the decimalPoint entry is spoken.
constexpr Names kKazakh = {
    u"үтір", u"нүкте", u"қосу", u"азайту", u"көбейту", u"бөлу", u"тең", u"пайыз",
    u"квадрат түбір", u"кері сан", u"таңбаны өзгерту", u"жадты тазарту", u"жадтан алу",
    u"жадқа сақтау", u"жадқа қосу", u"тазарту", u"енгізуді тазарту", u"соңғы цифрды өшіру",
    u"жабу", u"сан", u"есеп", u"пернетақта", u"толық пернетақта", u"шағын пернетақта",
    u"өлшем {}"};

// Index 21 is a dot language with a "/" divide key.
constexpr Names kKorean = {
    u"쉼표", u"소수점", u"더하기", u"빼기", u"곱하기", u"나누기", u"등호", u"퍼센트", u"제곱근",
    u"역수", u"부호 바꾸기", u"메모리 지우기", u"메모리 불러오기", u"메모리에 저장",
    u"메모리에 더하기", u"지우기", u"입력 지우기", u"한 글자 지우기", u"닫기", u"숫자", u"계산",
    u"키패드", u"전체 키패드", u"작은 키패드", u"크기 {}"};

// Index 22 has a comma face.
constexpr Names kGreek = {
    u"κόμμα", u"τελεία", u"συν", u"πλην", u"επί", u"διά", u"ίσον", u"τοις εκατό",
    u"τετραγωνική ρίζα", u"αντίστροφος", u"αλλαγή προσήμου", u"καθαρισμός μνήμης",
    u"ανάκληση μνήμης", u"αποθήκευση στη μνήμη", u"πρόσθεση στη μνήμη", u"καθαρισμός",
    u"καθαρισμός καταχώρισης", u"διαγραφή προς τα πίσω", u"κλείσιμο", u"αριθμός", u"πράξη",
    u"πληκτρολόγιο", u"πλήρες πληκτρολόγιο", u"μικρό πληκτρολόγιο", u"μέγεθος {}"};

// Index 23 has a comma face.
constexpr Names kSlovenian = {
    u"vejica", u"pika", u"plus", u"minus", u"krat", u"deljeno z", u"je enako", u"odstotek",
    u"kvadratni koren", u"obratna vrednost", u"spremeni predznak", u"počisti pomnilnik",
    u"prikliči iz pomnilnika", u"shrani v pomnilnik", u"prištej v pomnilnik", u"počisti",
    u"počisti vnos", u"vračalka", u"zapri", u"število", u"račun", u"tipkovnica",
    u"polna tipkovnica", u"mala tipkovnica", u"velikost {}"};

// Index 24 is in neither the dot nor the slash list, so the decimal key speaks the decimalComma
// entry and the divide key shows the division sign.
constexpr Names kChineseTraditional = {
    u"逗號", u"小數點", u"加", u"減", u"乘", u"除以", u"等於", u"百分比", u"平方根", u"倒數",
    u"改變正負號", u"清除記憶", u"讀取記憶", u"存入記憶", u"加到記憶", u"清除", u"清除輸入",
    u"退格", u"關閉", u"數字", u"算式", u"鍵盤", u"完整鍵盤", u"簡易鍵盤", u"大小 {}"};

// Index 25 has a comma face. Swedish in Finland (2077) selects English (United Kingdom) and so
// hears the English row.
constexpr Names kSwedish = {
    u"komma", u"punkt", u"plus", u"minus", u"gånger", u"delat med", u"lika med", u"procent",
    u"kvadratrot", u"inverterat värde", u"byt tecken", u"töm minnet", u"hämta från minnet",
    u"spara i minnet", u"lägg till i minnet", u"rensa", u"rensa inmatning", u"backsteg",
    u"stäng", u"tal", u"uträkning", u"knappsats", u"hel knappsats", u"liten knappsats",
    u"storlek {}"};

// Index 26 has a comma face.
constexpr Names kRomanian = {
    u"virgulă", u"punct", u"plus", u"minus", u"ori", u"împărțit la", u"egal", u"la sută",
    u"radical", u"inversul", u"schimbă semnul", u"șterge memoria", u"citește memoria",
    u"salvează în memorie", u"adună la memorie", u"șterge", u"șterge numărul",
    u"șterge ultima cifră", u"închide", u"număr", u"calcul", u"tastatură", u"tastatură completă",
    u"tastatură mică", u"mărime {}"};

// Index 27 has a comma face.
constexpr Names kPolish = {
    u"przecinek", u"kropka", u"plus", u"minus", u"razy", u"podzielić przez", u"równa się",
    u"procent", u"pierwiastek kwadratowy", u"odwrotność", u"zmień znak", u"wyczyść pamięć",
    u"przywołaj z pamięci", u"zapisz w pamięci", u"dodaj do pamięci", u"wyczyść",
    u"wyczyść wpis", u"cofnij", u"zamknij", u"liczba", u"działanie", u"klawiatura",
    u"pełna klawiatura", u"mała klawiatura", u"rozmiar {}"};

// Index 28 has a comma face.
constexpr Names kIndonesian = {
    u"koma", u"titik", u"tambah", u"kurang", u"kali", u"bagi", u"sama dengan", u"persen",
    u"akar kuadrat", u"kebalikan", u"ganti tanda", u"hapus memori", u"panggil memori",
    u"simpan ke memori", u"tambah ke memori", u"hapus", u"hapus entri", u"hapus mundur",
    u"tutup", u"angka", u"perhitungan", u"papan tombol", u"papan tombol lengkap",
    u"papan tombol ringkas", u"ukuran {}"};

// Index 29 has a comma face.
constexpr Names kFinnish = {
    u"pilkku", u"piste", u"plus", u"miinus", u"kertaa", u"jaettuna", u"on yhtä kuin",
    u"prosenttia", u"neliöjuuri", u"käänteisluku", u"vaihda etumerkki", u"tyhjennä muisti",
    u"hae muistista", u"tallenna muistiin", u"lisää muistiin", u"tyhjennä", u"tyhjennä syöte",
    u"askelpalautin", u"sulje", u"luku", u"lasku", u"näppäimistö", u"täysi näppäimistö",
    u"pieni näppäimistö", u"koko {}"};

// Index 30 has a comma face. Both "nb" and "no" locales reach it through 1044, while "nn" (2068)
// selects English (United Kingdom).
constexpr Names kNorwegian = {
    u"komma", u"punktum", u"pluss", u"minus", u"ganger", u"delt på", u"er lik", u"prosent",
    u"kvadratrot", u"omvendt verdi", u"bytt fortegn", u"tøm minnet", u"hent fra minnet",
    u"lagre i minnet", u"legg til i minnet", u"tøm", u"tøm inntastingen", u"slett bakover",
    u"lukk", u"tall", u"regnestykke", u"tastatur", u"fullt tastatur", u"lite tastatur",
    u"størrelse {}"};

// Index 31 has a comma face.
constexpr Names kMaltese = {
    u"virgola", u"punt", u"plus", u"minus", u"darbiet", u"maqsum", u"ugwali", u"fil-mija",
    u"għerq kwadru", u"reċiproku", u"biddel is-sinjal", u"ħassar il-memorja", u"ġib mill-memorja",
    u"aħżen fil-memorja", u"żid mal-memorja", u"ħassar", u"ħassar dak li daħħalt",
    u"ħassar l-aħħar ċifra", u"agħlaq", u"numru", u"kalkolu", u"tastiera", u"tastiera sħiħa",
    u"tastiera żgħira", u"daqs {}"};

// Index 32 has a comma face.
constexpr Names kVietnamese = {
    u"dấu phẩy", u"dấu chấm", u"cộng", u"trừ", u"nhân", u"chia", u"bằng", u"phần trăm",
    u"căn bậc hai", u"nghịch đảo", u"đổi dấu", u"xóa bộ nhớ", u"gọi bộ nhớ", u"lưu vào bộ nhớ",
    u"cộng vào bộ nhớ", u"xóa", u"xóa số vừa nhập", u"xóa lùi", u"đóng", u"số", u"phép tính",
    u"bàn phím", u"bàn phím đầy đủ", u"bàn phím thu gọn", u"cỡ {}"};

// Index 33 is a dot language with a "/" divide key, so the second entry is spoken for the decimal
// key.
constexpr Names kHebrew = {
    u"פסיק", u"נקודה עשרונית", u"ועוד", u"פחות", u"כפול", u"חלקי", u"שווה", u"אחוז",
    u"שורש ריבועי", u"הופכי", u"החלפת סימן", u"ניקוי הזיכרון", u"שליפה מהזיכרון",
    u"שמירה בזיכרון", u"הוספה לזיכרון", u"ניקוי", u"ניקוי הקלט", u"מחיקה לאחור", u"סגירה",
    u"מספר", u"חישוב", u"לוח מקשים", u"לוח מקשים מלא", u"לוח מקשים מצומצם", u"גודל {}"};
// clang-format on

// One row per language by its index in the language table; nullptr where the language has no
// names of its own yet (it speaks English).
constexpr const Names* kNamesByLanguage[] = {
    &kEnglish,             // 0 English (United Kingdom)
    &kEnglish,             // 1 English (United States)
    &kFrench,              // 2 French
    &kGerman,              // 3 German
    &kSpanish,             // 4 Spanish
    &kRussian,             // 5 Russian
    &kArabic,              // 6 Arabic
    &kEnglish,             // 7 English (Canada)
    &kFrench,              // 8 French (Canada)
    &kChineseSimplified,   // 9 Chinese (Simplified)
    &kJapanese,            // 10 Japanese
    &kItalian,             // 11 Italian
    &kHungarian,           // 12 Hungarian
    &kCzech,               // 13 Czech
    &kTurkish,             // 14 Turkish
    &kPortuguesePortugal,  // 15 Portuguese (Portugal)
    &kPortugueseBrazil,    // 16 Portuguese (Brazil)
    &kDutch,               // 17 Dutch
    &kDanish,              // 18 Danish
    &kMalay,               // 19 Malay
    &kKazakh,              // 20 Kazakh
    &kKorean,              // 21 Korean
    &kGreek,               // 22 Greek
    &kSlovenian,           // 23 Slovenian
    &kChineseTraditional,  // 24 Chinese (Traditional)
    &kSwedish,             // 25 Swedish
    &kRomanian,            // 26 Romanian
    &kPolish,              // 27 Polish
    &kIndonesian,          // 28 Indonesian
    &kFinnish,             // 29 Finnish
    &kNorwegian,           // 30 Norwegian (Bokmal)
    &kMaltese,             // 31 Maltese
    &kVietnamese,          // 32 Vietnamese
    &kHebrew,              // 33 Hebrew
};

// SizeChoiceName replaces only the first occurrence of this mark in a sizeChoice entry.
constexpr std::u16string_view kLabelMark = u"{}";

// The bounds check keeps a negative index or one of 34 or more from reading past the table; such
// indices get nullptr.
const Names* NamesOf(int32_t languageIndex) {
    if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= std::size(kNamesByLanguage))
        return nullptr;
    return kNamesByLanguage[languageIndex];
}

}  // namespace

// Every entry of kNamesByLanguage is a row, so this is true exactly for indices 0 to 33.
bool HasOwnSpokenNames(int32_t languageIndex) {
    return NamesOf(languageIndex) != nullptr;
}

// Unlike SpokenNameOf, this gives no English fallback: an entry that a row leaves empty comes back
// as an empty view, and only an index or name outside the tables gives nothing.
std::optional<std::u16string_view> OwnSpokenName(int32_t languageIndex, SpokenName name) {
    const Names* names = NamesOf(languageIndex);
    const auto field = static_cast<std::size_t>(name);
    if (names == nullptr || field >= kFields.size()) return std::nullopt;
    return names->*kFields[field];
}

// A name outside kFields gives an empty view. Every view returned points into constexpr rows with
// static storage, so it outlives the call.
std::u16string_view SpokenNameOf(const LanguageState& language, SpokenName name) {
    const auto field = static_cast<std::size_t>(name);
    if (field >= kFields.size()) return {};
    const Names* names = NamesOf(language.languageIndex);
    // A language without names, or a name left out of its row, is spoken in English.
    if (names != nullptr && !(names->*kFields[field]).empty()) return names->*kFields[field];
    return kEnglish.*kFields[field];
}

// The choice follows the face's separator, not the regional one. For example, Spanish through 2058
// faces '.', so it speaks "punto"; German faces ',', so it speaks "Komma".
std::u16string_view DecimalKeyName(const LanguageState& language) {
    return SpokenNameOf(language, FaceDecimalSeparator(language) == u',' ? SpokenName::DecimalComma
                                                                         : SpokenName::DecimalPoint);
}

// The name is copied before the mark is replaced. For example, German with the label "2" gives
// "Größe 2". A translation without "{}" comes back without the label.
std::u16string SizeChoiceName(const LanguageState& language, std::u16string_view label) {
    std::u16string name(SpokenNameOf(language, SpokenName::SizeChoice));
    if (const auto mark = name.find(kLabelMark); mark != std::u16string::npos)
        name.replace(mark, kLabelMark.size(), label);
    return name;
}

}  // namespace zorva

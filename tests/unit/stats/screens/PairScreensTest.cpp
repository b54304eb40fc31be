// The pairs table entered, shown, saved and loaded; the question of which table; the rows
// inserted and brought back; the folder of the file windows; on the headless machine.
#include <filesystem>
#include <string>
#include <vector>

#include "ModuleFixture.h"

namespace tarmelon {
namespace {

using dos::testing::ReadHost;
using dos::testing::WriteHost;

// Drives the entry, display, saving and loading of the tables with scripted keys and clicks, then
// checks the text drawn, the values table or the bytes of the saved file. Keys are queued first,
// and a run with a module code then uses them up. `RunUntilDry` serves where a window must still
// be open to be read, `Run` where the script itself closes the entry. The tables live on between
// the runs of one test, so each step starts from what the last one left.
constexpr std::uint8_t kUp = 72, kInsert = 82, kDelete = 83;
constexpr int kCodeEnter = 129, kCodeShow = 130, kCodeSave = 108, kCodeLoad = 110,
              kCodeResults = 132;

class PairScreensTest : public ModuleTest {
 protected:
  // The pairs table as the module saves it, through 108 (the values table is empty).
  std::string SavedPairs() {
    // A P.TXT from an earlier call would otherwise still be there, and its old bytes could be read
    // as the new save.
    std::filesystem::remove(folder / "P.TXT");
    Type("P.TXT");
    Esc();
    Run(kCodeSave);
    return ReadHost(folder / "P.TXT");
  }
  // `typed` alternates x and y, so its length must be even: after a lone x the closing Enter would
  // fall on an empty y, which is refused.
  void TypePairs(const std::vector<const char*>& typed) {
    PairsTable();
    for (const char* t : typed) Type(t);
    user().Key(13);  // Enter on the empty new row ends the entry
    Run(kCodeEnter);
  }
};

// Files are written with CR LF, a semicolon between x and y and a decimal point, though the screen
// shows a decimal comma: 2,5 is saved as 2.5.
constexpr const char* kHeader = "# Tarmelon: tabla de pares x;y, un par por linea\r\n";

TEST_F(PairScreensTest, PairsEnteredShownSavedAndLoaded) {
  TypePairs({"1", "2,5", "-3", "4e2"});
  EXPECT_TRUE(Table().empty()) << "the values table is another";
  // Only the pairs hold data: shown without the question.
  RunUntilDry(kCodeShow);
  EXPECT_EQ(Shown(1).substr(0, 34), " Tabla de pares (x, y): 2 pares   ");
  // As many pairs a line as fit, each column as wide as its longest value.
  EXPECT_EQ(Shown(3).substr(0, 36), "       x   y             x   y      ");
  EXPECT_EQ(Shown(4).substr(0, 36), "   1:  1   2,5       2:  -3  400    ");
  user().Key(13);
  Run(kCodeShow);
  EXPECT_EQ(SavedPairs(), std::string(kHeader) + "1;2.5\r\n-3;400\r\n");
  // Three ways to part a pair: a semicolon, a blank, and a semicolon among blanks beside a decimal
  // comma. The # line counts as no pair.
  WriteHost(folder / "OTROS.TXT", "# x y\n1;2\n3 4\n5,5 ; 6\n");
  PairsTable();
  Type("OTROS.TXT");
  // The script ends at the question, so nothing is replaced yet; the next run chooses the file
  // again and answers it.
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(12, "\xA8Sustituir Los 2 Pares?  [S/N]")) << Shown(12);
  PairsTable();
  Type("OTROS.TXT");
  user().Keys("s");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(16, "Cargados 3 pares de:")) << Shown(16);
  Esc();
  Run(kCodeLoad);
  EXPECT_EQ(SavedPairs(), std::string(kHeader) + "1;2\r\n3;4\r\n5.5;6\r\n");
}

TEST_F(PairScreensTest, SpreadsheetFilesLoadAndMoreColumnsAskForXAndY) {
  // A byte order mark and a heading come before the data, and here the comma parts the columns, so
  // the decimals need a point.
  WriteHost(folder / "HOJA.CSV", "\xEF\xBB\xBFx,y\r\n1.5,2.5\r\n-3,4e2\r\n");
  PairsTable();
  Type("HOJA.CSV");
  Esc();
  Run(kCodeLoad);
  EXPECT_EQ(SavedPairs(), std::string(kHeader) + "1.5;2.5\r\n-3;400\r\n");
  // With semicolons between the columns the commas are decimal: 70,5 is one value. The first line
  // supplies the names listed under the questions.
  WriteHost(folder / "TRES.TXT", "Edad;Peso;Altura\n30;70,5;1,75\n40;80;1,8\n");
  PairsTable();
  Type("TRES.TXT");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(6, "Columna de x (vac\xA1o: 1):")) << Shown(6);
  EXPECT_TRUE(ShownHas(7, "Columna de y (vac\xA1o: 2):")) << Shown(7);
  EXPECT_EQ(Result(0), "1: Edad               2: Peso               3: Altura");
  PairsTable();
  Type("TRES.TXT");
  // Column 3 for x and the default 2 for y: the first row gives 1,75 and 70,5, in the order asked
  // for and not that of the file.
  Type("3");
  Type("");
  user().Keys("s");
  Esc();
  Run(kCodeLoad);
  EXPECT_EQ(SavedPairs(), std::string(kHeader) + "1.75;70.5\r\n1.8;80\r\n");
}

TEST_F(PairScreensTest, ThePairsTableStartsEmptyInEveryTest) {
  // A pair left over from another test would make this draw a table instead of the message.
  RunUntilDry(kCodeShow);
  EXPECT_TRUE(ShownHas(12,
                       "\" La Tabla Est\xA0 Vac\xA1"
                       "a \""))
      << Shown(12);
}

TEST_F(PairScreensTest, AFileOfPairsThatIsNotIsRefusedWithItsLine) {
  WriteHost(folder / "VALORES.TXT", "1;2\n3\n");
  PairsTable();
  Type("VALORES.TXT");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(12, "\" Se Esperan Dos Valores En La L\xA1nea 2 \"")) << Shown(12);
  // The refused text stands between angle quotes. The literal is split because a 3 straight after
  // \xAE would be read as one more digit of the escape.
  EXPECT_TRUE(ShownHas(14,
                       "\xAE"
                       "3\xAF"));
  EXPECT_TRUE(ShownHas(15, "Cada L\xA1nea: x;y  (Por Ejemplo 1,5;2)")) << Shown(15);
}

TEST_F(PairScreensTest, EachPartOfAPairIsCheckedAndAnEmptyYIsAskedAgain) {
  PairsTable();
  Type("1");
  // An empty x would end the entry, but once x is given an empty y is an error.
  Type("");  // y is missing
  RunUntilDry(kCodeEnter);
  EXPECT_TRUE(ShownHas(12, "\" Falta El Valor \"")) << Shown(12);
  PairsTable();
  Type("1");
  Type("");
  user().Key(13);  // the box
  Type("abc");
  RunUntilDry(kCodeEnter);
  EXPECT_TRUE(ShownHas(12, "\" Formato Num\x82rico Inv\xA0lido \"")) << Shown(12);
  PairsTable();
  Type("1");
  Type("");
  user().Key(13);
  // The 7 is taken as the y of the 1 already typed. The single pair saved also shows that the two
  // runs broken off above left no row behind.
  Type("7");
  user().Key(13);
  Run(kCodeEnter);
  EXPECT_EQ(SavedPairs(), std::string(kHeader) + "1;7\r\n");
}

TEST_F(PairScreensTest, WithBothTablesHoldingDataTheEntriesAsk) {
  TypePairs({"1", "2"});
  SetTable({5});
  RunUntilDry(kCodeShow);
  EXPECT_TRUE(ShownHas(8, " Visualizar Datos Actuales ")) << Shown(8);
  EXPECT_TRUE(ShownHas(10,
                       "\xA8"
                       "Con qu\x82 tabla?"))
      << Shown(10);
  EXPECT_EQ(Shown(25, 12, 37), "Valores de una variable       1 valor") << Shown(12);
  EXPECT_EQ(Shown(25, 15, 37), "Pares (x, y)                    1 par") << Shown(15);
  struct Case {
    const char* keys;
    const char* shown;
  };
  // Enter alone takes the values, the same as 1.
  for (const Case& c : {Case{"2", " Tabla de pares (x, y): 1 par"},
                        {"1", " Tabla de datos: 1 valor"},
                        {"\r", " Tabla de datos: 1 valor"}}) {
    user().Keys(c.keys);
    RunUntilDry(kCodeShow);
    EXPECT_TRUE(ShownHas(1, c.shown)) << c.keys << ": " << Shown(1);
  }
  // Saving and the results ask the same; Esc there goes back to the menu.
  for (int code : {kCodeSave, kCodeResults}) {
    RunUntilDry(code);
    EXPECT_TRUE(ShownHas(10,
                         "\xA8"
                         "Con qu\x82 tabla?"))
        << code << ": " << Shown(10);
    Esc();
    Run(code);
  }
  user().Idle(10).Click(21, 15);  // the button of the pairs
  RunUntilDry(kCodeShow);
  EXPECT_TRUE(ShownHas(1, " Tabla de pares (x, y): 1 par")) << Shown(1);
  Esc();
  Run(kCodeShow);
  EXPECT_TRUE(backend->ScriptDone());
}

TEST_F(PairScreensTest, RowsInsertedDeletedAndBroughtBack) {
  SetTable({1, 2, 3});
  ValuesTable();
  Esc();                                   // the new row's editor
  user().Extended(kUp).Extended(kInsert);  // before the 3
  Type("9");                               // 1 2 9 3, the 3 selected again
  user().Extended(kInsert).Key(27);        // an insertion given up
  // Up had gone from the empty new row to the 3, and the insertion kept it selected, so this
  // deletes the 3. The selection is then on the new row again, and the next Up reaches the 9.
  user().Extended(kDelete);                // 1 2 9
  user().Extended(kUp).Extended(kDelete);  // 1 2
  user().Keys("r");                        // 1 2 9
  RunUntilDry(kCodeEnter);
  EXPECT_EQ(Table(), (std::vector<double>{1, 2, 9}));
  EXPECT_TRUE(ShownHas(9, "<R>      recuperar la borrada")) << Shown(9);
  for (int row = 3; row <= 22; ++row) {
    EXPECT_EQ(Shown(76, row, 1), "\xBA") << "the help stays inside the window: " << Shown(row);
  }
  ValuesTable();
  Esc();
  user().Extended(kUp).Extended(kDelete);  // 1 2
  user().Extended(kUp).Extended(kDelete);  // 1
  // The rows come back to their own places: the table ends as 1 2 9, with no row doubled by the
  // third R.
  user().Keys("r").Keys("r").Keys("r");    // both back, then nothing more
  Esc();
  Run(kCodeEnter);
  EXPECT_EQ(Table(), (std::vector<double>{1, 2, 9}));
}

TEST_F(PairScreensTest, EnterOnTheEmptyNewRowEndsTheEntry) {
  ValuesTable();
  Type("5");
  Type("6");
  user().Key(13);
  Run(kCodeEnter);
  EXPECT_EQ(Table(), (std::vector<double>{5, 6}));
  // A script used up shows that the last Enter was taken by the entry itself.
  EXPECT_TRUE(backend->ScriptDone());
}

TEST_F(PairScreensTest, TheFileWindowsShowTheCurrentFolderAndAgreeInNumber) {
  std::filesystem::create_directory(folder / "DATOS");
  // The host's DATOS is C:\DATOS to the machine. The rest depends on this change of folder, so a
  // failure stops the test.
  ASSERT_EQ(TheMachine().dos.ChangeDir("C:\\DATOS"), 0);
  SetTable({1});
  RunUntilDry(kCodeSave);
  EXPECT_EQ(Shown(12, 11, 20), "Carpeta: C:\\DATOS   ");
  ValuesTable();
  RunUntilDry(kCodeLoad);
  EXPECT_EQ(Shown(12, 11, 20), "Carpeta: C:\\DATOS   ");
  // One value to replace: the question speaks of it in the singular.
  WriteHost(folder / "DATOS/UNO.TXT", "4\n");
  ValuesTable();
  Type("UNO.TXT");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(12, "\xA8Sustituir El Valor?  [S/N]")) << Shown(12);
  // One value saved or loaded: said in the singular too.
  ValuesTable();
  Type("UNO.TXT");
  user().Keys("s");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(16, "Cargado 1 valor de:")) << Shown(16);
  // No table is chosen before saving, since only the values hold data; loading asks for one even
  // then.
  Type("OTRO.TXT");
  RunUntilDry(kCodeSave);
  EXPECT_TRUE(ShownHas(16, "Salvado 1 valor en:")) << Shown(16);
}

}  // namespace
}  // namespace tarmelon

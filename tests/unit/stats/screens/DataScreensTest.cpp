// Entering, showing, saving and loading the table, on the headless machine.
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "StatisticsToolkit.h"
#include "platform/dos/HostFaults.h"

namespace tarmelon {
namespace {

using dos::testing::ReadHost;
using dos::testing::WriteHost;

constexpr std::uint8_t kUp = 72, kDelete = 83;
constexpr int kCodeEnter = 129, kCodeShow = 130, kCodeSave = 108, kCodeLoad = 110,
              kCodeResults = 132;

class DataScreensTest : public ModuleTest {
 protected:
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Writes beyond `bytes` into any file fail as on a full disk while the guard lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*handler_)(int);
};

TEST_F(DataScreensTest, ValuesTypedOneARowLandInTheShellsArea) {
  ValuesTable();
  for (const char* v : {"3,5", "-2", "1.25e2", " 7 "}) Type(v);
  Esc();  // stops typing
  Esc();  // leaves
  Run(kCodeEnter);
  EXPECT_EQ(Table(), (std::vector<double>{3.5, -2, 125, 7}));
  EXPECT_TRUE(backend->ScriptDone());
}

TEST_F(DataScreensTest, RefusedValuesAreAskedAgainAndNotStored) {
  struct Case {
    const char* typed;
    const char* heading;
  };
  for (const Case& c : {Case{"abc", "\" Formato Num\x82rico Inv\xA0lido \""},
                        {"3,5,1", "\" Formato Num\x82rico Inv\xA0lido \""},
                        {"1e101", "\" Valor Demasiado Grande \""},
                        {"-1e400", "\" N\xA3mero Fuera De Rango \""}}) {
    ValuesTable();
    Type(c.typed);
    RunUntilDry(kCodeEnter);
    EXPECT_TRUE(ShownHas(12, c.heading)) << c.typed << ": " << Shown(12);
    EXPECT_TRUE(Table().empty());
  }
  // After the box the same row is asked again.
  ValuesTable();
  Type("abc");
  user().Key(13);
  Type("4");
  Esc();
  Esc();
  Run(kCodeEnter);
  EXPECT_EQ(Table(), std::vector<double>{4});
}

TEST_F(DataScreensTest, RowsEditedAndDeleted) {
  SetTable({1, 2, 3});
  ValuesTable();
  Esc();                                       // the new row's editor
  user().Extended(kUp).Extended(kUp).Key(13);  // row 2 in its editor, holding "2"
  user().Keys("0").Key(13);                    // typed after it: 20
  user().Extended(kUp).Extended(kDelete);      // row 1 deleted
  RunUntilDry(kCodeEnter);
  EXPECT_EQ(Table(), (std::vector<double>{20, 3}));
  EXPECT_TRUE(ShownHas(4, "Valores en la tabla: 2 de 200"));
  EXPECT_EQ(Shown(6).substr(7, 12), "    1:  20  ");
  EXPECT_EQ(Shown(7).substr(7, 12), "    2:  3   ");
}

TEST_F(DataScreensTest, TheMouseChoosesARowAndPressesItsButton) {
  SetTable({1, 2, 3});
  ValuesTable();
  Esc();
  user().Idle(10).Click(10, 7);   // row 2
  user().Idle(10).Click(36, 20);  // SUPR
  user().Idle(10).Click(52, 19);  // ESC, on its frame
  Run(kCodeEnter);
  EXPECT_EQ(Table(), (std::vector<double>{1, 3}));
}

TEST_F(DataScreensTest, TheTableHoldsTwoHundred) {
  std::vector<double> values(199, 0.5);
  SetTable(values);
  ValuesTable();
  Type("9");
  RunUntilDry(kCodeEnter);
  EXPECT_TRUE(ShownHas(12, "\" La Tabla Est\xA0 Llena \""));
  EXPECT_EQ(Table().size(), 200u);
  EXPECT_EQ(Table().back(), 9);
  // Opened full, it has no row to add, and says so only when one is asked for.
  ValuesTable();
  user().Idle(10);
  RunUntilDry(kCodeEnter);
  EXPECT_TRUE(ShownHas(2, " Introducir Datos "));
  EXPECT_TRUE(ShownHas(4, "Valores en la tabla: 200 de 200"));
  EXPECT_FALSE(ShownHas(12, "La Tabla")) << Shown(12);
  ValuesTable();
  user().Idle(10).Extended(kUp).Extended(80);  // up and down again: no box
  RunUntilDry(kCodeEnter);
  EXPECT_FALSE(ShownHas(12, "La Tabla")) << Shown(12);
  ValuesTable();
  user().Idle(10).Extended(80);  // below the last row
  RunUntilDry(kCodeEnter);
  EXPECT_TRUE(ShownHas(12, "\" La Tabla Est\xA0 Llena \""));
  ValuesTable();
  user().Extended(80).Key(13);               // the box
  user().Key(13).Keys("7").Key(13).Key(27);  // the last row edited, after its 9: 97
  Run(kCodeEnter);
  EXPECT_EQ(Table().size(), 200u);
  EXPECT_EQ(Table().back(), 97);
}

// Typing a value into a full table is refused, and no row changes: the digits do not reach
// the last row's value through its editor.
TEST_F(DataScreensTest, AFullTableRefusesTypedValuesAndChangesNothing) {
  std::vector<double> values(199, 0.5);
  values.push_back(96);
  SetTable(values);
  ValuesTable();
  user().Idle(10).Keys("5");
  RunUntilDry(kCodeEnter);
  EXPECT_TRUE(ShownHas(12, "\" La Tabla Est\xA0 Llena \""));
  ValuesTable();
  user().Idle(10).Keys("5").Key(13).Keys("8").Key(13).Keys("-").Key(13).Key(27);
  Run(kCodeEnter);
  EXPECT_EQ(Table(), values);
}

TEST_F(DataScreensTest, ShownPagedLikeTheViewer) {
  std::vector<double> values;
  for (int i = 1; i <= 200; ++i) values.push_back(i / 4.0);
  SetTable(values);
  RunUntilDry(kCodeShow);
  EXPECT_TRUE(ShownHas(1, " Tabla de datos: 200 valores"));
  EXPECT_EQ(Shown(3).substr(0, 28), "    1: 0,25       2: 0,5    ");
  EXPECT_EQ(Shown(22).substr(0, 14), "   96: 24     ");
  EXPECT_EQ(Shown(24).substr(0, 51), " Pulse [ENTER] Para Continuar...[Esc] Para Salir...");
  EXPECT_EQ(ShownAttr(1, 3), 0x07);
  user().Key(13);
  RunUntilDry(kCodeShow);
  EXPECT_EQ(Shown(1).substr(0, 14), "  101: 25,25  ");
  EXPECT_EQ(Shown(24).substr(0, 33), " Pulse [ENTER] Para Continuar... ");
  user().Key(13).Key(13);
  Run(kCodeShow);
  user().Key(27);
  Run(kCodeShow);
  EXPECT_TRUE(backend->ScriptDone());
  SetTable({7});
  RunUntilDry(kCodeShow);
  EXPECT_EQ(Shown(1).substr(0, 26), " Tabla de datos: 1 valor  ");
}

TEST_F(DataScreensTest, OShowsTheValuesSortedWithTheirRanksAndBack) {
  SetTable({5, -1, 2, 5, 0.5, 5, 2});
  RunUntilDry(kCodeShow);
  EXPECT_EQ(Shown(1), " Tabla de datos: 7 valores                <O> ordenados, con su rango" +
                          std::string(11, ' '));
  EXPECT_EQ(Shown(3).substr(0, 24), "    1: 5        2: -1   ");
  user().Keys("O");
  RunUntilDry(kCodeShow);
  EXPECT_EQ(Shown(1).substr(0, 80),
            " Ordenados: 7 valores                     <O> en el orden en que se escribieron ");
  // Equal values share the mean of their places: the 2s are 3rd and 4th, the 5s 5th to 7th.
  EXPECT_EQ(Shown(3).substr(0, 72),
            "    1: -1       2: 0,5    3,5: 2      3,5: 2        6: 5        6: 5    ");
  EXPECT_EQ(Shown(4).substr(0, 12), "    6: 5    ");
  user().Keys("O").Keys("o");
  RunUntilDry(kCodeShow);
  EXPECT_EQ(Shown(3).substr(0, 24), "    1: 5        2: -1   ");
  // The other order opens at the page of the same number.
  std::vector<double> values;
  for (int i = 200; i >= 1; --i) values.push_back(i / 4.0);
  SetTable(values);
  user().Key(13).Keys("O");
  RunUntilDry(kCodeShow);
  EXPECT_EQ(Shown(1).substr(0, 14), "  101: 25,25  ");
  EXPECT_TRUE(ShownHas(24, "P\xA0gina 2 de 2")) << Shown(24);
  user().Key(13).Keys("O").Key(27);
  Run(kCodeShow);
  EXPECT_TRUE(backend->ScriptDone());
}

TEST_F(DataScreensTest, SavedThenLoadedGivesTheSameTable) {
  const std::vector<double> values = {0.1, -3, 1e-300, 2.5, 2.0 / 3};
  SetTable(values);
  Type("DATOS.TXT");
  Esc();
  Run(kCodeSave);
  EXPECT_EQ(ReadHost(folder / "DATOS.TXT"),
            "# Tarmelon: tabla de datos, un valor por linea\r\n0.1\r\n-3\r\n1e-300\r\n2.5\r\n"
            "0.6666666666666666\r\n");
  SetTable({});
  ValuesTable();
  Type("datos.txt");
  Esc();
  Run(kCodeLoad);
  EXPECT_EQ(Table(), values);
}

TEST_F(DataScreensTest, SavingOverAFileAsksFirst) {
  SetTable({1});
  WriteHost(folder / "NOTAS.TXT", "mis notas\n");
  Type("NOTAS.TXT");
  RunUntilDry(kCodeSave);
  EXPECT_TRUE(ShownHas(12, "\xA8Reemplazar El Archivo?  [S/N]"));
  // Saved once, then refused: the dialog no longer says it was saved.
  Type("OTRO.TXT");
  Type("NOTAS.TXT");
  user().Keys("n");
  RunUntilDry(kCodeSave);
  EXPECT_EQ(Shown(16).substr(11, 58), "No se han salvado los valores." + std::string(28, ' '));
  EXPECT_EQ(Shown(17).substr(11, 58), "El archivo queda como estaba." + std::string(29, ' '));
  EXPECT_EQ(ReadHost(folder / "NOTAS.TXT"), "mis notas\n");
  // Replaced when the answer is yes, with nothing left beside it.
  Type("NOTAS.TXT");
  user().Keys("s");
  Esc();
  Run(kCodeSave);
  EXPECT_EQ(ReadHost(folder / "NOTAS.TXT"),
            "# Tarmelon: tabla de datos, un valor por linea\r\n1\r\n");
  EXPECT_EQ(Files(), (std::vector<std::string>{"NOTAS.TXT", "OTRO.TXT"}));
}

TEST_F(DataScreensTest, AFullDiskKeepsTheFileThatWasThere) {
  const std::string good = "# la tabla buena\r\n1\r\n2\r\n";
  WriteHost(folder / "DATOS.TXT", good);
  SetTable(std::vector<double>(200, 0.1234567890123));  // 3.4 KB
  // Only while the entry runs: the test's own output may go to a file.
  auto runFull = [&] {
    const FileSizeLimit full(1000);
    RunUntilDry(kCodeSave);
  };
  Type("DATOS.TXT");
  user().Keys("s").Key(13).Keys("n");  // replaced, the write error, not tried again
  runFull();
  EXPECT_TRUE(ShownHas(16, "No se han salvado los valores.")) << Shown(16);
  EXPECT_TRUE(ShownHas(17, "El archivo queda como estaba.")) << Shown(17);
  EXPECT_EQ(ReadHost(folder / "DATOS.TXT"), good);
  EXPECT_EQ(Files(), std::vector<std::string>{"DATOS.TXT"}) << "no piece of the new file left";
  // The error, as it stood.
  Type("DATOS.TXT");
  user().Keys("s");
  runFull();
  EXPECT_TRUE(ShownHas(12, "\" Error De Escritura En El Disco \"")) << Shown(12);
}

TEST_F(DataScreensTest, ACloseThatFailsIsReportedOnceAndKeepsTheFile) {
  // The file services release the handle whatever the close says.
  static StatisticsToolkit failingClose = HostToolkit();
  failingClose.fileClose = [](int handle) {
    TheMachine().dos.Close(handle);
    return 101;
  };
  OverlayModule()->c.initialise(&failingClose);
  WriteHost(folder / "DATOS.TXT", "7\n");
  SetTable({1, 2});
  Type("DATOS.TXT");
  user().Keys("s").Key(13);  // the replace question, then the box of the close
  RunUntilDry(kCodeSave);
  EXPECT_FALSE(ShownHas(12, "Intentar De Nuevo")) << "a closed handle cannot be closed again";
  EXPECT_TRUE(ShownHas(16, "No se han salvado los valores.")) << Shown(16);
  EXPECT_EQ(ReadHost(folder / "DATOS.TXT"), "7\n");
  EXPECT_EQ(Files(), std::vector<std::string>{"DATOS.TXT"});
}

TEST_F(DataScreensTest, ANameThatCannotBeAFileIsRefusedBeforeAnythingIsWritten) {
  SetTable({1, 2});
  struct Case {
    const char* name;
    const char* box;
  };
  for (const Case& c : {Case{"a?b.txt", "Encaminamiento No Encontrado"},
                        {"a*.txt", "Encaminamiento No Encontrado"},
                        {"NUL", "Acceso Al Archivo Denegado"},
                        {"nul.txt", "Acceso Al Archivo Denegado"},
                        {"NOHAY\\X.TXT", "Encaminamiento No Encontrado"}}) {
    Type(c.name);
    RunUntilDry(kCodeSave);
    EXPECT_TRUE(ShownHas(12, c.box)) << c.name << ": " << Shown(12);
    EXPECT_TRUE(Files().empty()) << c.name << ": nothing is written before the refusal";
    Type(c.name);
    user().Key(13).Keys("n");  // the box, not tried again
    RunUntilDry(kCodeSave);
    EXPECT_TRUE(ShownHas(16, "No se han salvado los valores.")) << c.name << ": " << Shown(16);
    EXPECT_TRUE(Files().empty()) << c.name;
  }
}

TEST_F(DataScreensTest, AFileThatCannotTakeItsPlaceLeavesTheOldOneAndNoTemporary) {
  static StatisticsToolkit failingReplace = HostToolkit();
  failingReplace.fileReplace = [](const char*, std::size_t, const char*, std::size_t) { return 5; };
  OverlayModule()->c.initialise(&failingReplace);
  WriteHost(folder / "DATOS.TXT", "7\n");
  SetTable({1, 2});
  Type("DATOS.TXT");
  user().Keys("s").Key(13).Keys("n");  // replaced, the refusal, not tried again
  RunUntilDry(kCodeSave);
  EXPECT_TRUE(ShownHas(16, "No se han salvado los valores.")) << Shown(16);
  EXPECT_TRUE(ShownHas(17, "El archivo queda como estaba.")) << Shown(17);
  EXPECT_EQ(ReadHost(folder / "DATOS.TXT"), "7\n");
  EXPECT_EQ(Files(), std::vector<std::string>{"DATOS.TXT"});
}

// The host's file services, each call first looking at the name the table is saved under:
// at no step may it hold anything but the old table or the new one, whole. The commit that
// fails, counted from 1, is chosen by the test.
struct WatchedSave {
  static inline std::string name, before, after;
  static inline std::vector<std::string> calls;
  static inline int failingCommit = 0, commits = 0;

  static void Start(const std::string& host, std::string old, std::string saved, int failing) {
    name = host;
    before = std::move(old);
    after = std::move(saved);
    calls.clear();
    failingCommit = failing;
    commits = 0;
  }
  static void Step(const char* call) {
    calls.push_back(call);
    const std::string now = ReadHost(name);
    EXPECT_TRUE(now == before || now == after) << "before " << call << ": \"" << now << '"';
  }
  static StatisticsToolkit Toolkit() {
    StatisticsToolkit kit = HostToolkit();
    kit.fileCreate = [](const char* n, std::size_t l, int* h) {
      Step("create");
      return HostToolkit().fileCreate(n, l, h);
    };
    kit.fileOpen = [](const char* n, std::size_t l, int mode, int* h) {
      Step("open");
      return HostToolkit().fileOpen(n, l, mode, h);
    };
    kit.fileWrite = [](int h, const void* b, std::size_t c, std::size_t* d) {
      Step("write");
      return HostToolkit().fileWrite(h, b, c, d);
    };
    kit.fileCommit = [](int h) {
      Step("commit");
      return ++commits == failingCommit ? 101 : HostToolkit().fileCommit(h);
    };
    kit.fileClose = [](int h) {
      Step("close");
      return HostToolkit().fileClose(h);
    };
    kit.fileReplace = [](const char* f, std::size_t fl, const char* t, std::size_t tl) {
      Step("replace");
      return HostToolkit().fileReplace(f, fl, t, tl);
    };
    kit.fileErase = [](const char* n, std::size_t l) {
      Step("erase");
      return HostToolkit().fileErase(n, l);
    };
    return kit;
  }
};

constexpr char kSavedOneTwo[] = "# Tarmelon: tabla de datos, un valor por linea\r\n1\r\n2\r\n";

TEST_F(DataScreensTest, AtEveryStepOfASaveTheNameHoldsAWholeTable) {
  static const StatisticsToolkit watched = WatchedSave::Toolkit();
  OverlayModule()->c.initialise(&watched);
  WriteHost(folder / "DATOS.TXT", "7\n");
  WatchedSave::Start(folder / "DATOS.TXT", "7\n", kSavedOneTwo, 0);
  SetTable({1, 2});
  Type("DATOS.TXT");
  user().Keys("s");
  Esc();
  Run(kCodeSave);
  // Written beside it and committed, given the name in one step, the folder committed.
  EXPECT_EQ(WatchedSave::calls, (std::vector<std::string>{"create", "write", "commit", "close",
                                                          "replace", "open", "commit", "close"}));
  EXPECT_EQ(ReadHost(folder / "DATOS.TXT"), kSavedOneTwo);
  EXPECT_EQ(Files(), std::vector<std::string>{"DATOS.TXT"});
}

TEST_F(DataScreensTest, AFailedCommitIsReportedOnce) {
  static const StatisticsToolkit watched = WatchedSave::Toolkit();
  OverlayModule()->c.initialise(&watched);
  SetTable({1, 2});
  struct Case {
    const char* old;  // null: a new file
    int failingCommit;
    const char* status16;
    const char* status17;
    const char* left;  // what the name holds afterwards; null: nothing
  };
  for (const Case& c : {
           // The new file's: it never takes the name, and goes.
           Case{"7\n", 1, "No se han salvado los valores.", "El archivo queda como estaba.", "7\n"},
           Case{nullptr, 1, "No se han salvado los valores.", "", nullptr},
           // The folder's, once the name is the new file's: saved, but not known to be on the
           // disk.
           Case{"7\n", 2, "Salvados 2 valores; sin confirmar en el disco:", "DATOS.TXT",
                kSavedOneTwo},
       }) {
    const char* label = c.old != nullptr ? "over a file" : "a new file";
    // A run that stops at the box leaves its file behind: each one starts afresh.
    auto upToTheBox = [&] {
      for (const std::string& f : Files()) std::filesystem::remove(folder / f);
      if (c.old != nullptr) WriteHost(folder / "DATOS.TXT", c.old);
      WatchedSave::Start(folder / "DATOS.TXT", c.old != nullptr ? c.old : "", kSavedOneTwo,
                         c.failingCommit);
      Type("DATOS.TXT");
      if (c.old != nullptr) user().Keys("s");
    };
    upToTheBox();
    RunUntilDry(kCodeSave);
    EXPECT_TRUE(ShownHas(12, "\" Error De Escritura En El Disco \"")) << label << Shown(12);
    upToTheBox();
    user().Key(13);
    RunUntilDry(kCodeSave);
    EXPECT_FALSE(ShownHas(12, "Intentar De Nuevo")) << label << ": committing again proves nothing";
    EXPECT_EQ(Shown(16).substr(11, 58).substr(0, std::strlen(c.status16)), c.status16) << label;
    EXPECT_EQ(Shown(17).substr(11, std::strlen(c.status17)), c.status17) << label;
    if (c.left != nullptr) {
      EXPECT_EQ(ReadHost(folder / "DATOS.TXT"), c.left) << label;
      EXPECT_EQ(Files(), std::vector<std::string>{"DATOS.TXT"}) << label;
    } else {
      EXPECT_TRUE(Files().empty()) << label;
    }
  }
}

// The same through the real file layer: the folder's sync fails as a disk that lost the
// write would report it.
TEST_F(DataScreensTest, AFolderThatCannotBeCommittedKeepsTheOldFile) {
  WriteHost(folder / "DATOS.TXT", "7\n");
  SetTable({1, 2});
  const dos::testing::HostFault fault(folder.Path(), false, 1);
  Type("DATOS.TXT");
  user().Keys("s").Key(13);
  RunUntilDry(kCodeSave);
  EXPECT_EQ(fault.FailedSyncs(), 1);
  EXPECT_TRUE(ShownHas(16, "No se han salvado los valores.")) << Shown(16);
  EXPECT_EQ(ReadHost(folder / "DATOS.TXT"), "7\n");
  EXPECT_EQ(Files(), std::vector<std::string>{"DATOS.TXT"});
}

TEST_F(DataScreensTest, AReadOnlyFileIsReportedWithItsCodeAndTheRetryQuestion) {
  SetTable({1});
  WriteHost(folder / "FIJO.TXT", "fijo\n");
  chmod((folder / "FIJO.TXT").c_str(), 0444);
  auto upToTheBox = [&] {
    Type("FIJO.TXT");
    user().Keys("s");  // replace it
  };
  upToTheBox();
  RunUntilDry(kCodeSave);
  EXPECT_TRUE(ShownHas(12, "Acceso Al Archivo Denegado")) << Shown(12);
  upToTheBox();
  user().Key(13);
  RunUntilDry(kCodeSave);
  EXPECT_TRUE(ShownHas(12, "\xA8Intentar De Nuevo?  [S/N]"));
  upToTheBox();
  user().Key(13).Keys("s").Key(13).Keys("n");  // tried again, refused again, given up
  Esc();
  Run(kCodeSave);
  EXPECT_EQ(ReadHost(folder / "FIJO.TXT"), "fijo\n");
  EXPECT_TRUE(backend->ScriptDone());
}

TEST_F(DataScreensTest, ABadFileKeepsTheTableAndTellsTheLine) {
  SetTable({5, 6});
  WriteHost(folder / "MALO.TXT", "# dos valores y uno malo\r\n1\r\n\r\n2,5\r\n3,,1\r\n");
  std::string many;
  for (int i = 0; i < 201; ++i) many += std::to_string(i) + "\n";
  WriteHost(folder / "MUCHOS.TXT", many);
  WriteHost(folder / "VACIO.TXT", "# nada\n");
  WriteHost(folder / "GRANDE.TXT", "1\n2E+100\n");
  ValuesTable();
  Type("MALO.TXT");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(12, "\" Valor No V\xA0lido En La L\xA1nea 5 \"")) << Shown(12);
  EXPECT_TRUE(ShownHas(14,
                       "\xAE"
                       "3,,1\xAF"));
  EXPECT_TRUE(ShownHas(15, "La Tabla Se Conserva Como Estaba."));
  user().Key(13);
  Type("MUCHOS.TXT");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(12, "El Archivo Tiene M\xA0s De 200 Valores"));
  EXPECT_TRUE(ShownHas(14, "El Valor 201 Est\xA0 En La L\xA1nea 201."));
  user().Key(13);
  Type("GRANDE.TXT");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(12, "\" Valor Fuera De Rango En La L\xA1nea 2 \"")) << Shown(12);
  EXPECT_TRUE(ShownHas(14,
                       "\xAE"
                       "2E+100\xAF"));
  EXPECT_TRUE(ShownHas(15, "Los Valores Van De -1E+100 A 1E+100."));
  EXPECT_TRUE(ShownHas(16, "La Tabla Se Conserva Como Estaba."));
  user().Key(13);
  Type("VACIO.TXT");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(12, "El Archivo No Contiene Valores"));
  user().Key(13);
  Type("NOHAY.TXT");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(12, "Archivo No Encontrado"));
  user().Key(13).Keys("n");
  Esc();
  Run(kCodeLoad);
  EXPECT_EQ(Table(), (std::vector<double>{5, 6}));
}

TEST_F(DataScreensTest, AFileOfSeveralColumnsAsksWhichWithTheHeadersNames) {
  WriteHost(folder / "NOTAS.CSV",
            "\"Alumno\";\"Nota\";\"Veces\"\r\n\"Ana\";7,5;2\r\n\"Luis\";6;1\r\n");
  ValuesTable();
  Type("NOTAS.CSV");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(4, "El archivo tiene 3 columnas: elija las que se cargan.")) << Shown(4);
  EXPECT_TRUE(ShownHas(6, "Columna de los valores (vac\xA1o: 1):")) << Shown(6);
  EXPECT_TRUE(ShownHas(7, "Columna de las frecuencias:")) << Shown(7);
  EXPECT_EQ(Result(0), "1: Alumno             2: Nota               3: Veces");
  // The values of column 2, each as often as column 3 says.
  ValuesTable();
  Type("NOTAS.CSV");
  Type("2");
  Type("3");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(16, "Cargados 3 valores de:")) << Shown(16);
  Esc();
  Run(kCodeLoad);
  EXPECT_EQ(Table(), (std::vector<double>{7.5, 7.5, 6}));
  // One column twice is refused; an empty frequency field takes each row once.
  ValuesTable();
  Type("NOTAS.CSV");
  Type("2");
  Type("2");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(12, "\" Elija Dos Columnas Distintas \"")) << Shown(12);
  ValuesTable();
  Type("NOTAS.CSV");
  Type("2");
  Type("2");
  user().Key(13);
  Type("");
  user().Keys("s");  // replaces the table
  Esc();
  Run(kCodeLoad);
  EXPECT_EQ(Table(), (std::vector<double>{7.5, 6}));
  // Esc on the question loads nothing.
  ValuesTable();
  Type("NOTAS.CSV");
  Esc();
  RunUntilDry(kCodeLoad);
  EXPECT_EQ(Shown(16).substr(11, 30), "No se han cargado los valores.");
  Esc();
  Run(kCodeLoad);
  EXPECT_EQ(Table(), (std::vector<double>{7.5, 6}));
}

TEST_F(DataScreensTest, FrequenciesThatAreNotCountsAreRefusedWithTheirLine) {
  WriteHost(folder / "F.TXT", "valor;frecuencia\n12;3\n15;2,5\n");
  SetTable({1});
  ValuesTable();
  Type("F.TXT");
  Type("");
  Type("2");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(12, "\" Frecuencia No V\xA0lida En La L\xA1nea 3 \"")) << Shown(12);
  EXPECT_TRUE(ShownHas(14,
                       "\xAE"
                       "15;2,5\xAF"));
  EXPECT_TRUE(ShownHas(15, "Las Frecuencias Son Enteros De 0 A 200.")) << Shown(15);
  user().Key(13);
  Esc();
  Run(kCodeLoad);
  EXPECT_EQ(Table(), (std::vector<double>{1}));
}

TEST_F(DataScreensTest, LoadingOverATableAsksFirst) {
  SetTable({5, 6});
  WriteHost(folder / "OTRA.TXT", "1\n2\n3\n");
  ValuesTable();
  Type("OTRA.TXT");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(12, "\xA8Sustituir Los 2 Valores?  [S/N]"));
  ValuesTable();
  Type("OTRA.TXT");
  user().Keys("n");
  Type("OTRA.TXT");
  user().Keys("s");
  RunUntilDry(kCodeLoad);
  EXPECT_TRUE(ShownHas(16, "Cargados 3 valores de:"));
  EXPECT_TRUE(ShownHas(17, "OTRA.TXT"));
  EXPECT_EQ(Table(), (std::vector<double>{1, 2, 3}));
  // Loaded, then refused: the dialog no longer says it was loaded.
  ValuesTable();
  Type("OTRA.TXT");
  user().Keys("s");
  Type("OTRA.TXT");
  user().Keys("n");
  RunUntilDry(kCodeLoad);
  EXPECT_EQ(Shown(16).substr(11, 58), "No se han cargado los valores." + std::string(28, ' '));
  EXPECT_EQ(Shown(17).substr(11, 58), "La tabla queda como estaba." + std::string(31, ' '));
}

TEST_F(DataScreensTest, ATableLoadedBeforeTheShellHandsItsAreaMovesIntoIt) {
  // A copy of the module of its own, so that no test before this one handed it the area.
  std::filesystem::create_directory(folder / "fresh");
  std::filesystem::copy_file(TARMELON_STATISTICS_MODULE, folder / "fresh/MIRVELAN.OVR");
  const std::array<std::filesystem::path, 1> fresh = {folder / "fresh"};
  ASSERT_EQ(OverlayInitFrom("MIRVELAN.OVR", fresh), kOverlayOk);
  InitialiseStatistics();
  // Loading and the results take no area: the module keeps the table until the shell
  // hands it the area, and the table then moves there.
  WriteHost(folder / "T.TXT", "4\n8\n");
  ValuesTable();
  Type("T.TXT");
  Esc();
  Run(kCodeLoad);
  EXPECT_TRUE(Table().empty()) << "the shell's area was not handed over yet";
  RunUntilDry(kCodeResults);
  EXPECT_EQ(Shown(8).substr(3, 6), "Media ") << Shown(8);
  EXPECT_EQ(Shown(8).substr(41, 2), "6 ") << Shown(8);
  user().Key(27);
  Run(kCodeShow);
  EXPECT_EQ(Table(), (std::vector<double>{4, 8}));
}

TEST_F(DataScreensTest, EmptyTableSaysSo) {
  for (int code : {kCodeShow, kCodeResults, kCodeSave}) {
    RunUntilDry(code);
    EXPECT_TRUE(ShownHas(12,
                         "\" La Tabla Est\xA0 Vac\xA1"
                         "a \""))
        << code;
    user().Key(13);
    Run(code);
  }
  EXPECT_TRUE(backend->ScriptDone());
}

}  // namespace
}  // namespace tarmelon

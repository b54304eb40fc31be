// The statistics module from the menu on a real terminal: every one of its entries opened
// and left again, a table entered and its results, saved and loaded on a temporary drive
// D:, the pairs table likewise with its regression, the theory paged both ways, exact counts
// and probabilities, refusals of bad input, the mouse on the buttons, and a spreadsheet
// file with a column of frequencies loaded and shown sorted.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Cp437.h"
#include "DesktopSession.h"

namespace tarmelon::e2e {
namespace {

constexpr int kTitleColumn = 24;  // ESTADISTICAS on the bar
constexpr const char* kDown = "\x1b[B";

// An entry by the pull-down's item (0 to 7) and, under the three submenu headers, the
// sub-item's help line (code page 437, without trailing blanks).
struct Entry {
  int item;
  std::string subHelp;
  std::string marker;  // UTF-8 text the entry shows first
  int markerRow;
  std::string leave;  // keys that leave it with an empty table
};

std::vector<Entry> Entries() {
  return {
      // Entering and loading ask first which table.
      {0, "", "Introducir Datos", 8, "\x1b"},
      {1, "", "La Tabla Está Vacía", 12, "\r"},
      {2, "", "La Tabla Está Vacía", 12, "\r"},
      {3, "", "La Tabla Está Vacía", 12, "\r"},
      {4, "", "Cargar Datos De Un Archivo", 8, "\x1b"},
      {5, " SE DAN LAS PERMUTACIONES POSIBLES DE UN CONJUNTO DE ELEMENTOS P(N)=N!",
       "Permutaciones De Conjunto", 2, "\x1b"},
      {5, " PERMUTACIONES POSIBLES DE UN SUB-CONJUNTO DE ELEMENTOS P(N,R)=N!/(N-R)!",
       "Permutaciones De Subconjunto", 2, "\x1b"},
      {5, " COMBINACIONES POSIBLES SIN ORDEN DE CONJUNTO DE ELEMENTOS C(N,K)=N!/(N-K)!*K!",
       "Combinaciones De Un Conjunto", 2, "\x1b"},
      {5, " REGLA No 1 DE LAS TECNICAS DEL CONTEO: K^n, [K,n=POSITIVOS]", "Combinaciones A La K^n",
       2, "\x1b"},
      {5, " PROPIEDAD DE LA TEORIA DEL CONTEO:n(Σ)i=K C(i,K)=C(N+1,K+1)=(N+1)!/(N+1-2)!*2!",
       "Teoría Del Conteo", 2, "\x1b"},
      {6, " DISTRIBUCION NORMAL: ƒ(Z)=δ[-∞,Z](1/√2*π)*EXP((-X^2)/2)", "Distribución Normal", 2,
       "\x1b"},
      {6, " DISTRIBUCION BINOMIAL: P(x)=(nCx)*(P^x)*(1-p)^(n-X)", "Distribución Binomial", 2,
       "\x1b"},
      {6, " DIST. HIPERGEOMETRICA: P(x)=ABS((((A)C(X))*((N-A)C(n-X))) / ((N)C(n)))",
       "Distribución Hipergeométrica", 2, "\x1b"},
      {6, " DIST. BINOMIAL CON APROX. DE POISSON: P(x)=ABS((e^(-n*p)*(n*p)^x) / x!)",
       "Binomial Con Aproximación De Poisson", 2, "\x1b"},
      {6, " DISTRIBUCION DE POISSON: P(x)=ABS(((e^-δ)*(δ^x)) / x!", "Distribución De Poisson", 2,
       "\x1b"},
      {7, " COMO USAR EL PROGRAMA DE ESTADISTICA?", "COMO USAR EL PROGRAMA DE ESTADISTICA", 1,
       "\x1b"},
      {7, " TEORIA COMPLETA SOBRE LA ESTADISTICA", "TEORIA ESTADISTICA", 1, "\x1b"},
  };
}

class StatisticsMenuE2e : public DesktopSession {
 protected:
  void SetUp() override {
    DesktopSession::SetUp();
    ASSERT_NO_FATAL_FAILURE(
        Start({{"TARMELON_DRIVE_D", Drive('d')}, {"TARMELON_DELAY_SCALE", "0"}}));
    ASSERT_TRUE(session_->WaitForText(1, "ESTADISTICAS"));
    desktop_ = Desktop();
  }

  // Rows 2 to 23, between the bar and the help line.
  std::string Desktop() {
    std::string all;
    for (int row = 2; row <= 23; ++row) all += Vt().Row(row);
    return all;
  }
  // A figure of the results' first page: its value column, without trailing blanks.
  std::string Figure(int row) {
    const std::string cells = Vt().Cells(42, row, 37);
    return cells.substr(0, cells.find_last_not_of(' ') + 1);
  }
  // A result line of a formula window (columns 8 to 73), without trailing blanks.
  std::string ResultLine(int row) {
    const std::string cells = Vt().Cells(8, row, 66);
    return cells.substr(0, cells.find_last_not_of(' ') + 1);
  }
  void WaitShown(int row, std::string_view utf8) {
    ASSERT_TRUE(session_->WaitFor([&] { return Shows(row, utf8); }))
        << "row " << row << " without \"" << utf8 << "\":\n"
        << Rows();
  }

  // Opens the pull-down with a click on the title, the item with a click on its row, and a
  // sub-item with the down key until its help line shows, then Enter.
  void Open(const Entry& e) {
    DesktopSession::Open({kTitleColumn, 3 + e.item});
    if (!e.subHelp.empty()) {
      // The submenu opens on the sub-item it was left on: down until the one wanted.
      std::vector<std::string> helps;
      for (const Entry& other : Entries()) {
        if (other.item == e.item) helps.push_back(Cp437ToUtf8(Utf8ToCp437(other.subHelp)));
      }
      const std::string wanted = Cp437ToUtf8(Utf8ToCp437(e.subHelp));
      std::string shown;
      ASSERT_TRUE(session_->WaitFor([&] {
        shown = Vt().Text(24);
        return std::find(helps.begin(), helps.end(), shown) != helps.end();
      })) << Vt().Text(24);
      for (std::size_t moves = 0; shown != wanted && moves < helps.size(); ++moves) {
        const std::string before = shown;
        session_->Type(kDown);
        ASSERT_TRUE(session_->WaitFor([&] { return (shown = Vt().Text(24)) != before; }));
      }
      ASSERT_EQ(shown, wanted);
      session_->Type("\r");
    }
    WaitShown(e.markerRow, e.marker);
  }
  // Back on the bar, the desktop as it was.
  void ExpectMenuBack() {
    ASSERT_TRUE(session_->WaitFor([&] { return Desktop() == desktop_; })) << Rows();
    EXPECT_TRUE(session_->WaitForText(24, " ESTADISTICAS BASICAS"));
  }

  std::string desktop_;
};

TEST_F(StatisticsMenuE2e, EveryEntryOpensFromTheMenuAndLeaves) {
  for (const Entry& e : Entries()) {
    SCOPED_TRACE(e.marker);
    Open(e);
    Type(e.leave);
    ExpectMenuBack();
  }
}

TEST_F(StatisticsMenuE2e, ATableItsResultsSavedAndLoaded) {
  const std::vector<Entry> entries = Entries();
  Open(entries[0]);
  // Typed fast, with a decimal comma and a point; "x" is refused and asked again.
  Type("1");
  Type("2\r4\r4,0\r4.0\rx\r");
  WaitShown(12, "Formato Numérico Inválido");
  Type("\r5\r5\r7\r9\r");
  WaitShown(4, "Valores en la tabla: 8 de 200");
  Type("\x1b\x1b");
  ExpectMenuBack();

  Open(Entry{2, "", "Resultados (1 de 5)", 1, ""});
  EXPECT_EQ(Vt().Cells(4, 8, 6), "Media ");
  EXPECT_EQ(Figure(8), "5") << "mean: " << Vt().Text(8);
  EXPECT_EQ(Figure(10), "4 (3 veces)") << "mode: " << Vt().Text(10);
  EXPECT_EQ(Figure(11), "4") << "population variance: " << Vt().Text(11);
  EXPECT_EQ(Figure(16), "5,5") << "third quartile: " << Vt().Text(16);
  Type("\r");
  WaitShown(1, "Forma y otras medias");
  Type("p90\r");  // the 90th percentile, at position 1 + 7·0,9
  WaitShown(9, "Percentil 90");
  EXPECT_EQ(Figure(9), "7,6") << Vt().Text(9);
  Type("\r");
  WaitShown(1, "Tabla de frecuencias");
  // Four classes 2 wide from 2; 5 of the 8 values in the second, 6 up to it.
  const auto words = [&](int row) {
    std::istringstream in(Vt().Text(row));
    return std::vector<std::string>(std::istream_iterator<std::string>(in), {});
  };
  using Words = std::vector<std::string>;
  EXPECT_EQ(words(7), (Words{"║", "[4;", "6)", "5", "0,625", "6", "0,75", "║"}));
  Type("c2\r");  // two classes instead: 4 wide from 0 stops short of 9, 5 wide reaches it
  WaitShown(3, "Clases (elegidas): 2, de ancho 5");
  EXPECT_EQ(words(7), (Words{"║", "[5;", "10]", "4", "0,5", "8", "1", "║"}));
  Type("\r");
  WaitShown(1, "Histograma");
  EXPECT_TRUE(Shows(5, "█")) << Vt().Text(5);
  EXPECT_TRUE(Shows(5 + 2, "└")) << "the frequency scale under the two classes chosen";
  Type("\r");
  WaitShown(1, "Diagrama de caja");
  EXPECT_TRUE(Shows(9, "▓")) << Vt().Text(9);
  // The scale from 2 to 9 over columns 6 to 75: its labels at 6, 26, 45 and 65.
  std::string labels(78, ' ');
  for (const auto& [column, label] : {std::pair{6, '2'}, {26, '4'}, {45, '6'}, {65, '8'}}) {
    labels[static_cast<std::size_t>(column - 2)] = label;
  }
  EXPECT_EQ(Vt().Cells(2, 14, 78), labels) << "the scale's labels: " << Vt().Text(14);
  Type("\r");
  ExpectMenuBack();

  Open(Entry{3, "", "Salvar Datos En Archivo", 10, ""});
  Type("D:\\DATOS.TXT\r");
  WaitShown(16, "Salvados 8 valores en:");
  EXPECT_EQ(
      Read("DATOS.TXT", 'd'),
      "# Tarmelon: tabla de datos, un valor por linea\r\n2\r\n4\r\n4\r\n4\r\n5\r\n5\r\n7\r\n9\r\n");
  Type("\x1b");
  ExpectMenuBack();

  Write("otra.txt", "# otra tabla\n1,5\n\n2.5 # dos y medio\n", 'd');
  Write("mala.txt", "1\n2\ntres\n", 'd');
  Open(entries[4]);
  Type("1");
  Type("D:\\MALA.TXT\r");
  WaitShown(12, "Valor No Válido En La Línea 3");
  EXPECT_TRUE(Shows(14, "«tres»"));
  Type("\rD:\\OTRA.TXT\r");
  WaitShown(12, "¿Sustituir Los 8 Valores?");
  Type("s");
  WaitShown(16, "Cargados 2 valores de:");
  Type("\x1b");
  ExpectMenuBack();

  Open(Entry{1, "", "Tabla de datos: 2 valores", 1, ""});
  EXPECT_EQ(Vt().Text(3), "    1: 1,5      2: 2,5");
  Type("\r");
  ExpectMenuBack();
}

TEST_F(StatisticsMenuE2e, ASpreadsheetFileWithFrequenciesLoadedAndShownSorted) {
  Write("notas.csv",
        "\xEF\xBB\xBF\"Alumno\";\"Nota\";\"Veces\"\r\n\"Ana\";7,5;2\r\n\"Luis\";6;1\r\n"
        "\"Eva\";9;1\r\n",
        'd');
  Open(Entries()[4]);
  Type("1");
  Type("D:\\NOTAS.CSV\r");
  WaitShown(4, "El archivo tiene 3 columnas: elija las que se cargan.");
  EXPECT_TRUE(Shows(11, "1: Alumno             2: Nota               3: Veces")) << Rows();
  Type("2\r3\r");  // the values of column 2, each as often as column 3 says
  WaitShown(16, "Cargados 4 valores de:");
  Type("\x1b");
  ExpectMenuBack();

  Open(Entry{1, "", "Tabla de datos: 4 valores", 1, ""});
  EXPECT_EQ(Vt().Text(3), "    1: 7,5      2: 7,5      3: 6        4: 9");
  Type("o");
  WaitShown(1, "Ordenados: 4 valores");
  EXPECT_EQ(Vt().Text(3), "    1: 6      2,5: 7,5    2,5: 7,5      4: 9");
  Type("\r");
  ExpectMenuBack();
}

TEST_F(StatisticsMenuE2e, TheTheoryPagedForwardBackAndToItsEnds) {
  const std::vector<Entry> entries = Entries();
  Open(entries[16]);
  WaitShown(24, "Página 1 de 9");
  EXPECT_TRUE(Shows(24, " Pulse [ENTER] Para Continuar...[Esc] Para Salir...")) << Vt().Text(24);
  EXPECT_TRUE(Shows(25, "[RePág] [↑] Anterior   [AvPág] [↓] Siguiente")) << Vt().Text(25);
  Type("\x1b[6~");  // AvPág
  WaitShown(24, "Página 2 de 9");
  Type("\x1b[B");  // down
  WaitShown(24, "Página 3 de 9");
  Type("\x1b[5~");  // RePág
  WaitShown(24, "Página 2 de 9");
  Type("\x1b[4~");  // Fin
  WaitShown(24, "Página 9 de 9");
  EXPECT_FALSE(Shows(24, "[Esc]")) << "the last page's prompt: " << Vt().Text(24);
  WaitShown(1, "de 5 o más: si alguno es menor, el resultado es dudoso.");
  Type("\x1b[A");  // up
  WaitShown(24, "Página 8 de 9");
  WaitShown(14, "y0 ± t·se·√(1 + 1/n + (x0 - mx)²/Sxx).");
  Type("\x1b[H");  // Inicio
  WaitShown(24, "Página 1 de 9");
  WaitShown(1, "TEORIA ESTADISTICA");
  Type("\x1b");
  ExpectMenuBack();
}

TEST_F(StatisticsMenuE2e, PairsEnteredSavedLoadedAndTheirRegression) {
  const std::vector<Entry> entries = Entries();
  Open(entries[0]);
  Type("2");
  WaitShown(2, "Introducir Datos: Pares (x, y)");
  // x then y on each row; Enter on the empty new row ends the entry.
  Type("1\r2,1\r2\r3.9\r3\r6,2\r4\r7,8\r");
  WaitShown(4, "Pares en la tabla: 4 de 100");
  Type("\r");
  ExpectMenuBack();

  // Only the pairs hold data: saved without the question.
  Open(Entry{3, "", "Salvar Datos En Archivo: Pares (x, y)", 10, ""});
  Type("D:\\PARES.TXT\r");
  WaitShown(16, "Salvados 4 pares en:");
  EXPECT_EQ(
      Read("PARES.TXT", 'd'),
      "# Tarmelon: tabla de pares x;y, un par por linea\r\n1;2.1\r\n2;3.9\r\n3;6.2\r\n4;7.8\r\n");
  Type("\x1b");
  ExpectMenuBack();

  // A fifth pair, then the file loaded over the table: four again.
  Open(entries[0]);
  Type("2");
  WaitShown(4, "Pares en la tabla: 4 de 100");
  Type("9\r1\r\r");
  ExpectMenuBack();
  Open(entries[4]);
  Type("2");
  WaitShown(10, "Cargar Datos De Un Archivo: Pares (x, y)");
  Type("D:\\PARES.TXT\r");
  WaitShown(12, "¿Sustituir Los 5 Pares?");
  Type("s");
  WaitShown(16, "Cargados 4 pares de:");
  Type("\x1b");
  ExpectMenuBack();

  // References rounded to 15 digits by /usr/bin/python3 with python3-mpmath (mp.dps = 50)
  // from the doubles of the pairs.
  Open(Entry{2, "", "Resultados de los pares (1 de 3)", 1, ""});
  EXPECT_EQ(Figure(3), "4") << Vt().Text(3);
  EXPECT_EQ(Figure(5), "5") << "mean of y: " << Vt().Text(5);
  EXPECT_EQ(Figure(9), "0,997828329754861") << "r: " << Vt().Text(9);
  EXPECT_EQ(Figure(12), "0,15") << "a: " << Vt().Text(12);
  EXPECT_EQ(Figure(13), "1,94") << "b: " << Vt().Text(13);
  EXPECT_EQ(Figure(14), "0,247991935352745") << "SE(a): " << Vt().Text(14);
  EXPECT_EQ(Figure(15), "0,0905538513813742") << "SE(b): " << Vt().Text(15);
  Type("\r");
  WaitShown(1, "Diagrama de dispersión");
  EXPECT_TRUE(Shows("■")) << Rows();
  EXPECT_TRUE(Shows("·")) << "the line: " << Rows();
  Type("\r");
  WaitShown(1, "Predicción");
  Type("10\r");
  WaitShown(10, "y estimada = a + b·x = 19,55");
  Type("\x1b");
  ExpectMenuBack();
}

TEST_F(StatisticsMenuE2e, ExactCountsAndProbabilitiesLeftWithTheMouse) {
  struct Case {
    std::size_t entry;
    std::string keys;
    int row;
    std::string result;
    std::string after;  // keys from the entry's own choice back to the menu
  };
  for (const Case& c :
       {Case{5, "20\r", 12, "2432902008176640000", ""},
        {7, "52\r5\r", 12, "2598960", ""},
        {9, "10\r2\r", 12, "165", ""},
        {10, "n\r\r1,96\r\r0.975\r", 11, "P(X ≤ x) = 0,97500210485178", "\x1b"},
        // The F inverse: F(5, 10) at 0,95 is 3,3258345304130120113 (mpmath).
        {10, "f5\r10\r3\r0,95\r", 16, "Inversa: el x con P(X ≤ x) = p es  3,325834530413", "\x1b"},
        {11, "b10\r0,5\r5\r\r", 11, "P(X = x) = 0,24609375", "\x1b"},
        {12, "10\r4\r3\r2\r\r", 11, "P(X = x) = 0,3", ""},
        {14, "3\r2\r\r", 11, "P(X = x) = 0,224041807655388", ""}}) {
    const Entry e = Entries()[c.entry];
    SCOPED_TRACE(e.marker);
    Open(e);
    Type(c.keys);
    WaitShown(c.row, c.result);
    EXPECT_EQ(ResultLine(c.row), Utf8ToCp437(c.result)) << Vt().Text(c.row);
    // The result stays until a button is pressed: a click on ESC leaves.
    ASSERT_TRUE(session_->WaitFor([&] { return Shows(20, "E  S  C"); })) << Vt().Text(20);
    const int escColumn = static_cast<int>(Vt().Row(20).find("E  S  C")) + 1;
    session_->Click(escColumn, 20);
    Type(c.after);
    ExpectMenuBack();
  }
}

TEST_F(StatisticsMenuE2e, ATInterval) {
  // The sample of the inference tests: mean 2,35, s = 0,28784916685156977738, t(7) of 0,975
  // 2,3646242515927853417 (mpmath).
  Open(Entries()[0]);
  Type("1");
  Type("2,1\r2,4\r1,9\r2,8\r2,5\r2,2\r2,6\r2,3\r");
  WaitShown(4, "Valores en la tabla: 8 de 200");
  Type("\x1b\x1b");
  ExpectMenuBack();
  Open(Entry{2, "", "Resultados (1 de 5)", 1, ""});
  WaitShown(22, "INFERENCIA");
  Type("i");
  WaitShown(2, "Inferencia Sobre La Media");
  Type("\r\r\r");
  WaitShown(12, "Intervalo al 95 %: [2,1093520742384; 2,5906479257616]");
  EXPECT_EQ(ResultLine(13), "t de Student, gl = 7: t = 2,3646242515928");
  Type("\x1b");  // back on the results' first page
  WaitShown(1, "Resultados (1 de 5)");
  Type("\x1b");
  ExpectMenuBack();
}

TEST_F(StatisticsMenuE2e, TheTestsOfTheTwoSamplesAndTheGeometric) {
  // The two samples of InferenceTestsTest (Fractions and mpmath).
  Open(Entries()[0]);
  Type("2");
  WaitShown(2, "Introducir Datos: Pares (x, y)");
  Type("2,1\r1,8\r2,4\r2\r1,9\r2,2\r2,8\r1,7\r2,5\r2,1\r2,2\r1,9\r2,6\r2,4\r2,3\r1,6\r");
  WaitShown(4, "Pares en la tabla: 8 de 100");
  Type("\r");
  ExpectMenuBack();
  Open(Entry{2, "", "Resultados de los pares (1 de 3)", 1, ""});
  WaitShown(22, "INFERENCIA");
  Type("i");
  WaitShown(2, "Inferencia Sobre Los Pares");
  Type("c\r");
  WaitShown(11, "Combinada: t = 2,79193508276484   gl = 14");
  EXPECT_EQ(ResultLine(14), Utf8ToCp437("μx - μy al 95 %: [0,08981942472491; 0,68518057527509]"));
  EXPECT_EQ(ResultLine(15), Utf8ToCp437("F = sx²/sy² = 1,16290726817043   gl = 7 y 7"));
  Type("\x1b");
  WaitShown(2, "Inferencia Sobre Los Pares");
  Type("\x1b");
  WaitShown(1, "Resultados de los pares (1 de 3)");
  Type("\x1b");
  ExpectMenuBack();

  Open(Entries()[11]);
  Type("g0,2\r3\r");
  WaitShown(11, "P(X = x) = 0,128");
  EXPECT_EQ(ResultLine(17), Utf8ToCp437("Desviación típica = √(1-p)/p = 4,47213595499958"));
  Type("\x1b\x1b");
  ExpectMenuBack();
}

TEST_F(StatisticsMenuE2e, BadInputIsRefusedAndAskedAgain) {
  Open(Entries()[6]);  // P(n,r)
  Type("-3\r");
  WaitShown(12, "El Valor No Puede Ser Negativo");
  Type("\r5\r7\r");
  WaitShown(12, "r No Puede Ser Mayor Que n");
  Type("\r3\r");
  WaitShown(11, "P(5,3) (2 cifras):");
  WaitShown(12, "60");
  EXPECT_EQ(ResultLine(12), "60");
  Type("\r\r");  // another calculation: Enter on an empty field is refused
  WaitShown(12, "Falta El Valor");
  Type("\r\x1b");
  ExpectMenuBack();

  Open(Entries()[11]);  // binomial
  Type("b10\r1,5\r");
  WaitShown(12, "Probabilidad Fuera De Rango");
  Type("\r\x1b\x1b");
  ExpectMenuBack();
}

}  // namespace
}  // namespace tarmelon::e2e

// The whole bar menu on a real terminal: every title, pull-down and submenu opened with the
// keys and with mouse reports, every help line read back from row 24, and the end through
// "TERMINAR PROGRAMA".
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "PtySession.h"

namespace tarmelon::e2e {
namespace {

struct Item {
  std::string help;
  std::vector<std::string> submenu;  // the sub-items' help lines; empty for a command
};

struct Title {
  std::string label;
  int column;
  std::string help;
  std::vector<Item> items;
};

// The catalogue as the user must find it, help lines without their trailing blanks.
const std::vector<Title>& Catalogue() {
  static const std::vector<Title> titles = {
      {"DIRECTORIO",
       5,
       " SE MUESTRA TODO LO QUE SE PUEDE HACER CON UN DIRECTORIO",
       {{" ES POSIBLE CAMBIAR DE DIRECTORIO", {}},
        {" SE CREA UN DIRECTORIO IGUAL QUE MKDIR", {}},
        {" BORRAMOS UN DIRECTORIO", {}},
        {" SE LISTAN HASTA LOS OCULTOS Y ETIQUETAS", {}},
        {" UNA SALIDA TEMPORAL AL \"DOS\"", {}},
        {" SE FINALIZA TOTALMENTE EL PROGRAMA", {}}}},
      {"ARCHIVO",
       16,
       " MANIPULADOR DE ARCHIVOS",
       {{" COPIA ARCHIVOS MAS RAPIDO QUE \"COPY\"", {}},
        {" BORRA TOTALMENTE UN ARCHIVO", {}},
        {" INTERCAMBIA EL NOMBRE DE UN ARCHIVO POR OTRO NUEVO", {}},
        {" CODIFICA CON EL METODO DEL \"PASSWORD\" PARA PROTECCION", {}},
        {" DECODIFICA CON EL METODO DEL \"PASSWORD\" PARA PROTECCION", {}},
        {" SABER Y MODIFICAR LOS ATRIBUTOS DE ARCHIVOS", {}},
        {" SE VISUALIZA EL CONTENIDO DE CUALQUIER ARCHIVO POR PAGINAS", {}}}},
      {"ESTADISTICAS",
       24,
       " ESTADISTICAS BASICAS",
       {{" INTRODUCIR LOS VALORES DE LA TABLA", {}},
        {" VISUALIZAR LOS DATOS ACTUALES DE LA TABLA", {}},
        {" VISUALIZAR DATOS ESTADISTICOS y GRAFICAS.", {}},
        {" SE SALVA LOS DATOS CAPTURADOS EN UN ARCHIVO", {}},
        {" CARGAR DATOS DE UN ARCHIVO", {}},
        {" COMBINACIONES, FACTORIALES, PERMUTACIONES, ETC.",
         {" SE DAN LAS PERMUTACIONES POSIBLES DE UN CONJUNTO DE ELEMENTOS P(N)=N!",
          " PERMUTACIONES POSIBLES DE UN SUB-CONJUNTO DE ELEMENTOS P(N,R)=N!/(N-R)!",
          " COMBINACIONES POSIBLES SIN ORDEN DE CONJUNTO DE ELEMENTOS C(N,K)=N!/(N-K)!*K!",
          " REGLA No 1 DE LAS TECNICAS DEL CONTEO: K^n, [K,n=POSITIVOS]",
          " PROPIEDAD DE LA TEORIA DEL CONTEO:n(Σ)i=K C(i,K)=C(N+1,K+1)=(N+1)!/(N+1-2)!*2!"}},
        {" DISTRIBUCIONES BINOMIALES Y APROXIMACIONES",
         {" DISTRIBUCION NORMAL: ƒ(Z)=δ[-∞,Z](1/√2*π)*EXP((-X^2)/2)",
          " DISTRIBUCION BINOMIAL: P(x)=(nCx)*(P^x)*(1-p)^(n-X)",
          " DIST. HIPERGEOMETRICA: P(x)=ABS((((A)C(X))*((N-A)C(n-X))) / ((N)C(n)))",
          " DIST. BINOMIAL CON APROX. DE POISSON: P(x)=ABS((e^(-n*p)*(n*p)^x) / x!)",
          " DISTRIBUCION DE POISSON: P(x)=ABS(((e^-δ)*(δ^x)) / x!"}},
        {" TEORIA ESTADISTICA",
         {" COMO USAR EL PROGRAMA DE ESTADISTICA?", " TEORIA COMPLETA SOBRE LA ESTADISTICA"}}}},
      {"DATOS DEL SISTEMA",
       37,
       " SOBRE LA HORA ACTUAL Y LA FECHA",
       {{" SABER LA HORA ACTUAL DEL SISTEMA", {}},
        {" SABER LA FECHA DEL SISTEMA", {}},
        {" CAMBIAR LA HORA DEL SISTEMA", {}},
        {"CAMBIAR LA FECHA DEL SISTEMA", {}}}},
      {"UTILERIAS",
       55,
       " EJECUCION DE PROGRAMAS - VERIFICAR ESCRITURA CORRECTA EN DISCO - ETC.",
       {{" SE OBTIENEN DATOS BASICOS ACERCA DEL HARDWARE DE TU PC", {}},
        {" PROTEGE EL MONITOR DE UN POSIBLE \"CALENTAMIENTO\"", {}}}},
      {"ACERCA", 65, " DATOS DEL SOFTWARE", {{" DATOS DEL SOFTWARE", {}}}},
  };
  return titles;
}

constexpr const char* kDown = "\x1b[B";
constexpr const char* kUp = "\x1b[A";
constexpr const char* kRight = "\x1b[C";
constexpr const char* kEsc = "\x1b";

class MenuWalkE2e : public ::testing::Test {
 protected:
  void Start(std::vector<std::string> arguments = {}) {
    PtyOptions o;
    o.program = TARMELON_PROGRAM;
    o.arguments = std::move(arguments);
    o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
    session_ = std::make_unique<PtySession>(o);
    // The About box opens the session; k closes it and the menu takes over.
    ASSERT_TRUE(session_->WaitFor([&] { return Vt().Cells(34, 19, 2) == "OK"; })) << Vt().Text(19);
    session_->Type("k");
    ExpectBar(0);
  }

  void TearDown() override {
    if (session_ && !ended_) {
      session_->Signal(SIGTERM);
      session_->WaitForExit();
    }
  }

  VtScreen& Vt() { return session_->Screen(); }

  // The top-left corner of a list's frame.
  bool PullDownOpen(const Title& t) {
    return Vt().Row(2)[static_cast<std::size_t>(t.column - 4)] == '\xC9';
  }
  bool SubmenuOpen(const Title& t, int header) {
    return Vt().Row(2 + header)[static_cast<std::size_t>(t.column + 1)] == '\xC9';
  }

  // The bar with title `n` highlighted, its help on row 24, no list open.
  void ExpectBar(std::size_t n) {
    const Title& t = Catalogue()[n];
    ASSERT_TRUE(session_->WaitFor([&] {
      return Vt().Text(24) == t.help && !PullDownOpen(t) && Vt().At(t.column, 1).bg == 2;
    })) << t.label
        << ": " << Vt().Text(24);
    EXPECT_EQ(Vt().Cells(t.column, 1, static_cast<int>(t.label.size())), t.label);
  }
  // Title n's pull-down open on item j.
  void ExpectItem(std::size_t n, std::size_t j) {
    const Title& t = Catalogue()[n];
    const int row = 3 + static_cast<int>(j);
    ASSERT_TRUE(session_->WaitFor([&] {
      return Vt().Text(24) == t.items[j].help && PullDownOpen(t) &&
             Vt().At(t.column - 1, row).bg == 2 && !SubmenuOpen(t, static_cast<int>(j));
    })) << t.label
        << " item " << j << ": " << Vt().Text(24);
  }
  // Header j's submenu open on sub-item k.
  void ExpectSubItem(std::size_t n, std::size_t j, std::size_t k) {
    const Title& t = Catalogue()[n];
    ASSERT_TRUE(session_->WaitFor([&] {
      return Vt().Text(24) == t.items[j].submenu[k] && SubmenuOpen(t, static_cast<int>(j));
    })) << t.label
        << " item " << j << " sub " << k << ": " << Vt().Text(24);
  }

  void ExpectFarewell() {
    const auto status = session_->WaitForExit();
    ended_ = true;
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    bool found = false;
    for (int row = 1; row <= 25; ++row) {
      found = found || Vt().Text(row) == "GRACIAS POR USAR ESTE PROGRAMA DE: OSTRELIA";
    }
    EXPECT_TRUE(found) << "the farewell stays on the normal screen";
    EXPECT_FALSE(Vt().AltScreen());
  }

  std::unique_ptr<PtySession> session_;
  bool ended_ = false;
};

TEST_F(MenuWalkE2e, EveryListWithTheKeysThenTerminarPrograma) {
  Start();
  const auto& titles = Catalogue();
  for (std::size_t n = 0; n < titles.size(); ++n) {
    const Title& t = titles[n];
    ExpectBar(n);
    session_->Type(kDown);
    for (std::size_t j = 0; j < t.items.size(); ++j) {
      if (j > 0) session_->Type(kDown);
      ExpectItem(n, j);
      const auto& sub = t.items[j].submenu;
      if (sub.empty()) continue;
      session_->Type("\r");
      for (std::size_t k = 0; k < sub.size(); ++k) {
        if (k > 0) session_->Type(kDown);
        ExpectSubItem(n, j, k);
      }
      session_->Type(kDown);
      ExpectSubItem(n, j, 0);  // down from the last sub-item wraps
      session_->Type(kEsc);
      ExpectBar(n);
      session_->Type(kDown);
      ExpectItem(n, j);  // the pull-down reopens on its header
    }
    session_->Type(kDown);
    ExpectItem(n, 0);  // down from the last item wraps
    session_->Type(kEsc);
    ExpectBar(n);
    session_->Type(kRight);
  }
  ExpectBar(0);  // right from the last title wraps
  session_->Type(kUp);
  ExpectItem(0, 0);
  session_->Type(kUp);
  ExpectItem(0, 5);  // TERMINAR PROGRAMA
  session_->Type("\r");
  ExpectFarewell();
}

TEST_F(MenuWalkE2e, EveryListWithTheMouseThenTerminarPrograma) {
  Start();
  const auto& titles = Catalogue();
  for (std::size_t n = 0; n < titles.size(); ++n) {
    const Title& t = titles[n];
    session_->Click(t.column + 1, 1);  // a title opens its pull-down
    for (std::size_t j = 0; j < t.items.size(); ++j) {
      if (j > 0) session_->Click(72, 25);  // the status line's down arrow
      ExpectItem(n, j);
      const auto& sub = t.items[j].submenu;
      if (sub.empty()) continue;
      session_->Click(t.column, 3 + static_cast<int>(j));  // a header opens its submenu
      for (std::size_t k = 0; k < sub.size(); ++k) {
        if (k > 0) session_->Click(72, 25);
        ExpectSubItem(n, j, k);
      }
      session_->Click(65, 25);  // <ESC>
      ExpectBar(n);
      session_->Click(t.column, 1);
      ExpectItem(n, j);
    }
    session_->Click(69, 25);  // the status line's up arrow
    ExpectItem(n, t.items.size() == 1 ? 0 : t.items.size() - 2);
    session_->Click(40, 15);  // outside the list: Esc
    ExpectBar(n);
  }
  session_->Click(6, 1);
  ExpectItem(0, 4);
  session_->Click(10, 8);  // TERMINAR PROGRAMA
  ExpectFarewell();
}

TEST_F(MenuWalkE2e, NoRatonMakesTheMenuIgnoreTheMouse) {
  Start({"no_raton"});
  session_->Click(17, 1);  // ARCHIVO: ignored
  session_->Type(kRight);
  ExpectBar(1);  // with the mouse, ESTADISTICAS's pull-down would be open now
  session_->Type(kDown);
  ExpectItem(1, 0);
  session_->Click(17, 5);  // an item: ignored too
  session_->Type(kDown);
  ExpectItem(1, 1);
}

}  // namespace
}  // namespace tarmelon::e2e

/*
 * Holds the wording of the whole menu as constant tables and feeds them to the menu.
 * AddMenuCatalogue goes through the titles in order; AddTitleWithItems adds a title and then its
 * entries, and the statistics title also gets three submenus. An entry is joined to its parent by
 * the parent's text, not by an index, and carries the command code that Dispatch looks up. The
 * tables are static, so the views and spans into them stay valid while the program runs.
 */
#include "MenuCatalogue.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "Cp437.h"

namespace tarmelon {
namespace {

// Labels and help lines keep their trailing blanks: they give a pull-down's labels one width.
struct Entry {
  std::string_view label, help;
  // Has to match a row of kCommands in Dispatch.cpp: a code that is not found there does nothing
  // when chosen.
  std::uint8_t code;
};

struct Submenu {
  std::string_view header, help;
  // A view of one of the entry arrays, not a copy; the arrays differ in length, and the span
  // carries the count.
  std::span<const Entry> items;
};

// The titles are named constants because the same text is passed to AddTitle and again with each
// of the title's entries, and it has to be identical in both.
constexpr std::string_view kDirectory = "DIRECTORIO";
constexpr std::string_view kFile = "ARCHIVO";
constexpr std::string_view kStatistics = "ESTADISTICAS";
constexpr std::string_view kSystem = "DATOS DEL SISTEMA";
constexpr std::string_view kUtilities = "UTILERIAS";
constexpr std::string_view kAbout = "ACERCA";

// With their blanks these labels are 18 characters wide; an escaped quote counts as one, so the
// "DOS" label is 15 characters and three blanks.
constexpr Entry kDirectoryItems[] = {
    {"CAMBIAR DIRECTORIO", " ES POSIBLE CAMBIAR DE DIRECTORIO", 100},
    {"CREAR DIRECTORIO  ", " SE CREA UN DIRECTORIO IGUAL QUE MKDIR", 102},
    {"BORRAR DIRECTORIO ", " BORRAMOS UN DIRECTORIO", 101},
    {"LISTAR DIRECTORIO ", " SE LISTAN HASTA LOS OCULTOS Y ETIQUETAS", 122},
    {"SALIDA AL \"DOS\"   ", " UNA SALIDA TEMPORAL AL \"DOS\" ", 103},
    {"TERMINAR PROGRAMA ", " SE FINALIZA TOTALMENTE EL PROGRAMA", 104},
};

constexpr Entry kFileItems[] = {
    {"COPIAR ARCHIVO", " COPIA ARCHIVOS MAS RAPIDO QUE \"COPY\"", 112},
    {"BORRAR ARCHIVO", " BORRA TOTALMENTE UN ARCHIVO", 113},
    {"RENOMBRAR ARCHIVO", " INTERCAMBIA EL NOMBRE DE UN ARCHIVO POR OTRO NUEVO", 111},
    {"CODIFICAR ARCHIVO", " CODIFICA CON EL METODO DEL \"PASSWORD\" PARA PROTECCION", 120},
    {"DECODIFICAR ARCHIVO", " DECODIFICA CON EL METODO DEL \"PASSWORD\" PARA PROTECCION", 141},
    {"ATRIBUTOS DE ARCHIVOS", " SABER Y MODIFICAR LOS ATRIBUTOS DE ARCHIVOS", 136},
    {"CONTENIDO DE ARCHIVO ", " SE VISUALIZA EL CONTENIDO DE CUALQUIER ARCHIVO POR PAGINAS", 137},
};

constexpr Entry kStatisticsItems[] = {
    {"INTRODUCIR DATOS  ", " INTRODUCIR LOS VALORES DE LA TABLA ", 129},
    {"VISUALIZAR DATOS ACTUALES ", " VISUALIZAR LOS DATOS ACTUALES DE LA TABLA", 130},
    {"VISUALIZAR RESULTADOS  ", " VISUALIZAR DATOS ESTADISTICOS y GRAFICAS. ", 132},
    {"SALVAR DATOS EN ARCHIVO", " SE SALVA LOS DATOS CAPTURADOS EN UN ARCHIVO", 108},
    {"CARGAR DATOS DE UN ARCHIVO", " CARGAR DATOS DE UN ARCHIVO ", 110},
};

// Entries are added in array order, whatever their codes: 151 comes before 150 here. The last help
// line has the _cp suffix for its Σ, which is one byte in code page 437 but two in UTF-8; plain
// ASCII text is the same in both and goes without.
constexpr Entry kCountingItems[] = {
    {" PERMUTACIONES DE CONJUNTO ",
     " SE DAN LAS PERMUTACIONES POSIBLES DE UN CONJUNTO DE ELEMENTOS P(N)=N!", 147},
    {" PERMUTACIONES DE SUBCONJUNTO ",
     " PERMUTACIONES POSIBLES DE UN SUB-CONJUNTO DE ELEMENTOS P(N,R)=N!/(N-R)!", 148},
    {" COMBINACIONES DE UN CONJUNTO ",
     " COMBINACIONES POSIBLES SIN ORDEN DE CONJUNTO DE ELEMENTOS C(N,K)=N!/(N-K)!*K!", 149},
    {" COMBINACIONES A LA K^n ", " REGLA No 1 DE LAS TECNICAS DEL CONTEO: K^n, [K,n=POSITIVOS]",
     151},
    {" TEORIA DEL CONTEO ",
     " PROPIEDAD DE LA TEORIA DEL CONTEO:n(Σ)i=K C(i,K)=C(N+1,K+1)=(N+1)!/(N+1-2)!*2!"_cp, 150},
};

// The first and last help lines need _cp for signs such as ƒ, ∞ and δ.
constexpr Entry kDistributionItems[] = {
    {" DISTRIBUCION NORMAL ", " DISTRIBUCION NORMAL: ƒ(Z)=δ[-∞,Z](1/√2*π)*EXP((-X^2)/2) "_cp, 157},
    {" DISTRIBUCION BINOMIAL ", " DISTRIBUCION BINOMIAL: P(x)=(nCx)*(P^x)*(1-p)^(n-X) ", 152},
    {" DIST. HIPERGEOMETRICA ",
     " DIST. HIPERGEOMETRICA: P(x)=ABS((((A)C(X))*((N-A)C(n-X))) / ((N)C(n))) ", 153},
    {" DIST. BINOMIAL_POISSON ",
     " DIST. BINOMIAL CON APROX. DE POISSON: P(x)=ABS((e^(-n*p)*(n*p)^x) / x!)", 155},
    {" DIST. DE POISSON ", " DISTRIBUCION DE POISSON: P(x)=ABS(((e^-δ)*(δ^x)) / x!"_cp, 154},
};

constexpr Entry kTheoryItems[] = {
    {" COMO USAR EL PROGRAMA DE EST. ", " COMO USAR EL PROGRAMA DE ESTADISTICA? ", 159},
    {" TEORIA ESTADISTICA ", " TEORIA COMPLETA SOBRE LA ESTADISTICA ", 156},
};

// Must stay below the three arrays it refers to. A further submenu needs a row here and no change
// to the loop in AddMenuCatalogue.
constexpr Submenu kStatisticsSubmenus[] = {
    {"TECNICAS DE CONTEO", " COMBINACIONES, FACTORIALES, PERMUTACIONES, ETC. ", kCountingItems},
    {"TARMELON", " DISTRIBUCIONES BINOMIALES Y APROXIMACIONES", kDistributionItems},
    {"TEORIA SOBRE ESTADISTICA", " TEORIA ESTADISTICA ", kTheoryItems},
};

constexpr Entry kSystemItems[] = {
    {"HORA DEL SISTEMA      ", " SABER LA HORA ACTUAL DEL SISTEMA", 114},
    {"FECHA DEL SISTEMA     ", " SABER LA FECHA DEL SISTEMA", 117},
    {"CAMBIAR LA HORA       ", " CAMBIAR LA HORA DEL SISTEMA", 125},
    {"CAMBIAR LA FECHA      ", "CAMBIAR LA FECHA DEL SISTEMA", 126},
};

constexpr Entry kUtilityItems[] = {
    {"HARDWARE DE TU PC     ", " SE OBTIENEN DATOS BASICOS ACERCA DEL HARDWARE DE TU PC", 127},
    {"PROTECTOR DE MONITOR", " PROTEGE EL MONITOR DE UN POSIBLE \"CALENTAMIENTO\"", 123},
};

constexpr Entry kAboutItems[] = {
    {" SOFTWARE   ", " DATOS DEL SOFTWARE  ", 144},
};

void AddTitleWithItems(MenuHandle& menu, std::string_view title, std::string_view help,
                       std::span<const Entry> items) {
  // The title goes first because AddItem names it as the parent of the entry.
  AddTitle(menu, title, help);
  for (const Entry& e : items) AddItem(menu, title, e.label, e.help, e.code);
}

}  // namespace

void AddMenuCatalogue(MenuHandle& menu) {
  AddTitleWithItems(menu, kDirectory, " SE MUESTRA TODO LO QUE SE PUEDE HACER CON UN DIRECTORIO",
                    kDirectoryItems);
  AddTitleWithItems(menu, kFile, " MANIPULADOR DE ARCHIVOS", kFileItems);
  AddTitleWithItems(menu, kStatistics, " ESTADISTICAS BASICAS", kStatisticsItems);
  for (const Submenu& s : kStatisticsSubmenus) {
    AddSubmenu(menu, kStatistics, s.header, s.help);
    // Two texts place the entry: the title and the submenu's header, which AddSubmenu has just
    // received.
    for (const Entry& e : s.items) AddSubItem(menu, kStatistics, s.header, e.label, e.help, e.code);
  }
  AddTitleWithItems(menu, kSystem, " SOBRE LA HORA ACTUAL Y LA FECHA", kSystemItems);
  AddTitleWithItems(menu, kUtilities,
                    " EJECUCION DE PROGRAMAS - VERIFICAR ESCRITURA CORRECTA EN DISCO - ETC.",
                    kUtilityItems);
  AddTitleWithItems(menu, kAbout, " DATOS DEL SOFTWARE", kAboutItems);
}

}  // namespace tarmelon

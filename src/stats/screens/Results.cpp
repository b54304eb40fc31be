// The results of the table: one page after another, Enter to the next (and out after the
// last), PgDn and Down to the next, PgUp and Up back, Home and End to the first and the last,
// Esc out. A page is one line of kPages, with its own button and question where it has one.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "Entries.h"
#include "Host.h"
#include "Inference.h"
#include "Input.h"
#include "Pager.h"
#include "PairResults.h"
#include "ResultPages.h"
#include "Table.h"
#include "TableChoice.h"

namespace tarmelon::statistics {
namespace {

struct PageQuestion {
  Button button;
  void (*ask)(ResultsState&);
};

struct ResultPage {
  std::string_view title;  // none for the first page
  void (*draw)(const ResultsState&);
  const PageQuestion* question;
};

constexpr PageQuestion kPercentile{{64, 22, " PERCENTIL ", 'P'}, AskPercentile};
constexpr PageQuestion kClasses{{64, 22, "  CLASES   ", 'C'}, AskClasses};
constexpr PageQuestion kInference{{64, 22, "INFERENCIA ", 'I'}, AskInference};

constexpr ResultPage kPages[] = {
    {{}, NumbersPage, &kInference},
    {"Forma y otras medias", ShapePage, &kPercentile},
    {"Tabla de frecuencias", FrequencyTablePage, &kClasses},
    {"Histograma", HistogramPage, &kClasses},
    {"Diagrama de caja", BoxPlotPage, nullptr},
};

constexpr Button kEnterButton{25, 22, " E N T E R ", kEnter};
constexpr Button kEscapeButton{46, 22, "  E  S  C  ", kEscape};

// " Resultados (2 de 5): Histograma "
std::string PageTitle(std::size_t index) {
  const std::string counter = Join(
      {" Resultados (", std::to_string(index + 1), " de ", std::to_string(std::size(kPages)), ")"});
  const std::string_view title = kPages[index].title;
  return title.empty() ? counter + " " : Join({counter, ": ", title, " "});
}

}  // namespace

void ShowResults() {
  const std::optional<TableKind> kind = TableWithData(" Visualizar Resultados ");
  if (!kind) return;
  if (*kind == TableKind::kPairs) return ShowPairResults();
  const std::vector<double> values = TableValues();
  if (values.empty()) {
    Message("La Tabla Está Vacía"_cp, {"No Hay Resultados Que Mostrar: Introduzca Los"_cp,
                                       "Datos O Cárguelos De Un Archivo."_cp});
    return;
  }
  ResultsState state;
  state.summary = Summarise(values);
  const SavedScreen saved;
  const int count = static_cast<int>(std::size(kPages));
  for (int page = 1; page != 0;) {
    const std::size_t index = static_cast<std::size_t>(page - 1);
    const PageQuestion* question = kPages[index].question;
    std::vector<Button> buttons = {kEnterButton, kEscapeButton};
    if (question != nullptr) buttons.push_back(question->button);
    Window(1, 1, 80, 25, WindowColours(), PageTitle(index));
    DrawButtons(buttons);
    Write(4, 22, WindowColours(), PageNumberText(page, count));
    kPages[index].draw(state);
    const int key = ButtonOrPageKey(buttons);
    if (question != nullptr && key == question->button.key) {
      question->ask(state);
    } else {
      page = PageAfterKey(key, page, count);
    }
  }
}

}  // namespace tarmelon::statistics

// Entering the table: one value a row with the line editor, rows edited and deleted.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "DataArea.h"
#include "Entries.h"
#include "FieldRules.h"
#include "Host.h"
#include "Input.h"
#include "NumberText.h"
#include "Table.h"
#include "TableStatistics.h"

namespace tarmelon::statistics {
namespace {

constexpr int kFirstRow = 6, kVisibleRows = 12;
constexpr int kNumberColumn = 8, kValueColumn = 16, kValueWidth = 24;

constexpr Button kButtons[] = {{18, 20, " E N T E R ", kEnter},
                               {34, 20, "  S U P R  ", kDelete},
                               {50, 20, "  E  S  C  ", kEscape}};

const FieldRule kValueRule{FieldRule::Kind::kReal, "Cada Valor", -kTableValueLimit,
                           kTableValueLimit};

Colours SelectionColours() {
  return Kit().monoScreen() != 0 ? Colours{7, 0} : Colours{15, 1};
}

class EntryScreen {
 public:
  EntryScreen() : values_(TableValues()) {
    Window(5, 2, 76, 23, WindowColours(), " Introducir Datos ");
    const Colours c = WindowColours();
    Write(46, 6, c, "<ENTER>  editar el valor");
    Write(46, 7, c, "         o escribir uno nuevo");
    Write(46, 9, c, "<SUPR>   borrar el valor");
    Write(46, 11, c, "↑ ↓ RePág AvPág Inicio Fin"_cp);
    Write(46, 12, c, "         elegir la fila");
    Write(46, 14, c, "<Esc>    salir");
    Write(46, 16, c, "Decimales con coma o punto:");
    Write(46, 17, c, "3,5 ó 3.5; exponente: 1,5E-3"_cp);
    DrawButtons(kButtons);
    selected_ = LastRow();
  }

  void Run() {
    bool typing = !Full();
    for (;;) {
      Draw();
      if (typing) {
        typing = Type();
        continue;
      }
      const Input input = NextInput();
      const Button* button = ButtonFor(kButtons, input);
      const int key = button != nullptr ? button->key : input.key;
      if (button != nullptr) Flash(*button);
      if (key == kEscape) return;
      if (key == kEnter) typing = true;
      if (key == kDelete && selected_ < values_.size()) Delete();
      if (key == 0) Pick(input);
      // A full table says so where a new value would be asked, below the last one.
      if (Full() && selected_ == LastRow() && (key == kDown || key == kPageDown || key == kEnd)) {
        TableFull();
      }
      Move(key);
    }
  }

 private:
  bool Full() const { return values_.size() >= kTableCapacity; }
  std::size_t LastRow() const { return Full() ? values_.size() - 1 : values_.size(); }

  void TableFull() {
    Message("La Tabla Está Llena"_cp,
            {"Caben 200 Valores Como Máximo."_cp, "Puede Editar O Borrar Los Que Hay."});
  }

  void Draw() {
    if (selected_ < top_) top_ = selected_;
    if (selected_ >= top_ + kVisibleRows) top_ = selected_ - kVisibleRows + 1;
    const Colours c = WindowColours();
    Blank(8, 4, 36, c);
    Write(8, 4, c, "Valores en la tabla: " + std::to_string(values_.size()) + " de 200");
    for (int line = 0; line < kVisibleRows; ++line) {
      const std::size_t index = top_ + static_cast<std::size_t>(line);
      const int row = kFirstRow + line;
      Blank(kNumberColumn, row, kValueColumn + kValueWidth - kNumberColumn, c);
      if (index > LastRow()) continue;
      Write(kNumberColumn, row, index == selected_ ? SelectionColours() : c,
            RightAligned(std::to_string(index + 1), 5) + ": ");
      if (index < values_.size()) {
        Write(kValueColumn, row, FigureColours(), ValueText(values_[index]).substr(0, kValueWidth));
      } else {
        Blank(kValueColumn, row, kValueWidth, kFieldColours);
      }
    }
  }

  int SelectedRow() const { return kFirstRow + static_cast<int>(selected_ - top_); }

  // The line editor on the selected row; false when typing ends.
  bool Type() {
    const bool adding = selected_ == values_.size();
    // An edit starts from the value it changes, and starts from it again after a refusal.
    const std::string start = adding ? std::string() : ValueText(values_[selected_]);
    for (;;) {
      Blank(kValueColumn, SelectedRow(), kValueWidth, kFieldColours);
      const std::optional<std::string> typed =
          EditField(kValueColumn, SelectedRow(), kValueWidth, start);
      if (!typed) return false;
      std::variant<double, Refusal> read = ReadField(*typed, kValueRule);
      if (std::optional<Refusal> filled = FilledField(*typed, kValueWidth)) read = *filled;
      if (const Refusal* refusal = std::get_if<Refusal>(&read)) {
        Message(refusal->heading, {refusal->line1, refusal->line2});
        continue;
      }
      if (!adding) {
        values_[selected_] = std::get<double>(read);
        StoreTable(values_);
        return false;
      }
      values_.push_back(std::get<double>(read));
      StoreTable(values_);
      if (Full()) {
        Draw();
        TableFull();
        selected_ = LastRow();
        return false;
      }
      ++selected_;
      return true;
    }
  }

  void Delete() {
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(selected_));
    StoreTable(values_);
    selected_ = std::min(selected_, LastRow());
  }

  void Pick(const Input& click) {
    const int line = click.row - kFirstRow;
    if (line < 0 || line >= kVisibleRows || click.column < kNumberColumn ||
        click.column >= kValueColumn + kValueWidth) {
      return;
    }
    selected_ = std::min(top_ + static_cast<std::size_t>(line), LastRow());
  }

  void Move(int key) {
    const auto page = static_cast<std::size_t>(kVisibleRows);
    switch (key) {
      case kUp:
        if (selected_ > 0) --selected_;
        break;
      case kDown:
        if (selected_ < LastRow()) ++selected_;
        break;
      case kPageUp:
        selected_ = selected_ > page ? selected_ - page : 0;
        break;
      case kPageDown:
        selected_ = std::min(selected_ + page, LastRow());
        break;
      case kHome:
        selected_ = 0;
        break;
      case kEnd:
        selected_ = LastRow();
        break;
      default:
        break;
    }
  }

  std::vector<double> values_;
  std::size_t selected_ = 0;
  std::size_t top_ = 0;
};

}  // namespace

void EnterData() {
  const SavedScreen saved;
  EntryScreen().Run();
}

}  // namespace tarmelon::statistics

// Entering a table: a row for each value, or for each pair (x, y), typed with the line
// editor; rows edited, inserted, deleted and brought back.
#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "DataArea.h"
#include "Entries.h"
#include "FieldRules.h"
#include "Host.h"
#include "Input.h"
#include "NumberInput.h"
#include "NumberText.h"
#include "PairTable.h"
#include "Table.h"
#include "TableChoice.h"
#include "TableStatistics.h"

namespace tarmelon::statistics {
namespace {

// Edits the table of values or of pairs in a scrolling list. EnterData picks the table and runs an
// EntryScreen, which works on its own copy of the rows and writes the whole copy back through
// Store after each change. Run alternates between two modes: Type, which fills the fields of the
// selected row, and single command keys that move, insert, delete or restore. Both modes share
// selected_, and Draw must bring that row into view before anything is typed in it.
constexpr int kFirstRow = 6, kVisibleRows = 12;
constexpr int kNumberColumn = 8, kLastColumn = 43;
constexpr int kInsert = kExtended + 82, kRestore = 'R';

constexpr Button kButtons[] = {{18, 20, " E N T E R ", kEnter},
                               {34, 20, "  S U P R  ", kDelete},
                               {50, 20, "  E  S  C  ", kEscape}};

using Row = std::array<double, 2>;

// Where a table's rows are typed, and how many it holds.
struct Layout {
  // Only the first `fields` entries of columns and rules are used; the values table fills the
  // second with placeholders.
  std::size_t fields;
  std::array<int, 2> columns;
  int width;
  std::array<FieldRule, 2> rules;
  std::size_t capacity;
};

const Layout kValuesLayout{
    1,
    {16, 0},
    24,
    {FieldRule{FieldRule::Kind::kReal, "Cada Valor", -kTableValueLimit, kTableValueLimit},
     FieldRule{}},
    kTableCapacity};
// Two fields of 13 starting at 16 and 31 cover columns 16 to 28 and 31 to 43, ending exactly at
// kLastColumn. Widening one means moving the other or the help text at 46.
const Layout kPairsLayout{
    2,
    {16, 31},
    13,
    {FieldRule{FieldRule::Kind::kReal, "x", -kTableValueLimit, kTableValueLimit},
     FieldRule{FieldRule::Kind::kReal, "y", -kTableValueLimit, kTableValueLimit}},
    kPairCapacity};

// Tells whether a key would begin a number; Run uses it to explain a full table to someone who
// starts typing.
bool StartsANumber(int key) {
  return (key >= '0' && key <= '9') || key == '-' || key == '+' || key == ',' || key == '.';
}

Colours SelectionColours() {
  return Kit().monoScreen() != 0 ? Colours{7, 0} : Colours{15, 1};
}

std::vector<Row> Rows(TableKind kind) {
  std::vector<Row> rows;
  if (kind == TableKind::kValues) {
    // The second slot is filler for single values, and Store drops it again.
    for (double v : TableValues()) rows.push_back({v, 0});
  } else {
    for (const Pair& p : PairValues()) rows.push_back({p.x, p.y});
  }
  return rows;
}

// Replaces the stored table with all the rows, so leaving with Esc loses nothing but the row still
// being typed.
void Store(TableKind kind, const std::vector<Row>& rows) {
  if (kind == TableKind::kValues) {
    std::vector<double> values;
    for (const Row& r : rows) values.push_back(r[0]);
    StoreTable(values);
  } else {
    std::vector<Pair> pairs;
    for (const Row& r : rows) pairs.push_back({r[0], r[1]});
    StorePairs(pairs);
  }
}

// Keeps selected_ between 0 and LastRow(), where an index equal to rows_.size() stands for the
// blank new row. While inserting_ is set, the selected line is a blank that rows_ does not yet
// contain.
class EntryScreen {
 public:
  explicit EntryScreen(TableKind kind)
      : kind_(kind),
        layout_(kind == TableKind::kValues ? kValuesLayout : kPairsLayout),
        rows_(Rows(kind)) {
    Window(5, 2, 76, 23, WindowColours(),
           kind == TableKind::kValues ? " Introducir Datos " : " Introducir Datos: Pares (x, y) ");
    const Colours c = WindowColours();
    if (kind == TableKind::kPairs) {
      Write(layout_.columns[0], 5, c, "x");
      Write(layout_.columns[1], 5, c, "y");
    }
    Write(46, 5, c, "<ENTER>  editar el valor");
    Write(46, 6, c, "         o escribir uno nuevo");
    Write(46, 7, c, "<INS>    insertar fila antes");
    Write(46, 8, c, "<SUPR>   borrar la fila");
    Write(46, 9, c, "<R>      recuperar la borrada");
    Write(46, 10, c, "↑ ↓ RePág AvPág Inicio Fin"_cp);
    Write(46, 11, c, "         elegir la fila");
    Write(46, 12, c, "<ENTER> en la fila nueva");
    Write(46, 13, c, "         vacía: terminar"_cp);
    Write(46, 14, c, "<Esc>    salir");
    Write(46, 16, c, "Decimales con coma o punto:");
    Write(46, 17, c, "3,5 ó 3.5; exponente: 1,5E-3"_cp);
    DrawButtons(kButtons);
    selected_ = LastRow();
  }

  // Typing starts at once on the new row unless the table is full. Afterwards Type's answer
  // decides: kMore goes on to the next new row, kStop hands over to the command keys, and kLeave
  // closes the screen.
  void Run() {
    bool typing = !Full();
    for (;;) {
      Draw();
      if (typing) {
        const Next next = Type();
        if (next == Next::kLeave) return;
        typing = next == Next::kMore;
        continue;
      }
      const Input input = NextInput();
      const Button* button = ButtonFor(kButtons, input);
      const int key = button != nullptr ? button->key : input.key;
      if (button != nullptr) Flash(*button);
      if (key == kEscape) return;
      // Only sets the mode; the row is typed on the next pass, after Draw.
      if (key == kEnter) typing = true;
      if (key == kDelete && selected_ < rows_.size()) Delete();
      if (key == kInsert) Insert();
      if (key == kRestore) Restore();
      if (key == 0) Pick(input);
      // A full table says so where a new row would be asked, below the last one, and when a
      // value is typed as if it had room.
      if (Full() &&
          ((selected_ == LastRow() && (key == kDown || key == kPageDown || key == kEnd)) ||
           StartsANumber(key))) {
        TableFull();
      }
      Move(key);
    }
  }

 private:
  enum class Next { kMore, kStop, kLeave };

  bool Full() const { return rows_.size() >= layout_.capacity; }
  // With room left, the last selectable line is the blank one after the data: 3 rows give index 3.
  // A full table has no such line, so 200 rows give 199.
  std::size_t LastRow() const { return Full() ? rows_.size() - 1 : rows_.size(); }

  void TableFull() {
    Message("La Tabla Está Llena"_cp,
            {kind_ == TableKind::kValues ? "Caben 200 Valores Como Máximo."_cp
                                         : "Caben 100 Pares Como Máximo."_cp,
             "Puede Editar O Borrar Los Que Hay."});
  }

  int FieldColumn(std::size_t field) const { return layout_.columns[field]; }

  void Draw() {
    // Scrolls just enough to show the selection: with top_ = 0, moving to index 12 makes top_ 1
    // and shows 1 to 12.
    if (selected_ < top_) top_ = selected_;
    if (selected_ >= top_ + kVisibleRows) top_ = selected_ - kVisibleRows + 1;
    const Colours c = WindowColours();
    Blank(8, 4, 36, c);
    Write(8, 4, c,
          Join({kind_ == TableKind::kValues ? "Valores" : "Pares", " en la tabla: ",
                std::to_string(rows_.size()), " de ", std::to_string(layout_.capacity)}));
    for (int line = 0; line < kVisibleRows; ++line) {
      const std::size_t index = top_ + static_cast<std::size_t>(line);
      const int row = kFirstRow + line;
      Blank(kNumberColumn, row, kLastColumn - kNumberColumn + 1, c);
      // An insertion takes one extra line, as the rows after it are drawn one lower.
      if (index > LastRow() + (inserting_ ? 1 : 0)) continue;
      Write(kNumberColumn, row, index == selected_ ? SelectionColours() : c,
            RightAligned(std::to_string(index + 1), 5) + ": ");
      // A row being inserted stands blank before the rows after it.
      const bool blank = inserting_ ? index == selected_ : index >= rows_.size();
      const std::size_t shown = inserting_ && index > selected_ ? index - 1 : index;
      for (std::size_t field = 0; field < layout_.fields; ++field) {
        if (blank || shown >= rows_.size()) {
          Blank(FieldColumn(field), row, layout_.width, kFieldColours);
        } else {
          Write(FieldColumn(field), row, FigureColours(),
                ValueText(rows_[shown][field]).substr(0, static_cast<std::size_t>(layout_.width)));
        }
      }
    }
  }

  int SelectedRow() const { return kFirstRow + static_cast<int>(selected_ - top_); }

  // The line editor on each field of the selected row: a new row (at the end, or inserted
  // before the selected one) starts empty, an edit from the values it changes.
  Next Type() {
    const bool adding = selected_ == rows_.size() && !inserting_;
    const bool fresh = adding || inserting_;
    // Works on a copy that reaches rows_ only when every field is accepted, so Esc at y also drops
    // a newly typed x.
    Row row = fresh ? Row{} : rows_[selected_];
    for (std::size_t field = 0; field < layout_.fields; ++field) {
      const std::optional<double> value =
          Ask(field, fresh ? std::string() : ValueText(row[field]), fresh && field == 0);
      // typedEmpty_ is read here before EndTyping clears it. Only an empty Enter on the new row at
      // the end leaves the screen; Esc, or an empty inserted row, just stops typing.
      if (!value) return EndTyping(adding && typedEmpty_ ? Next::kLeave : Next::kStop);
      row[field] = *value;
      Write(FieldColumn(field), SelectedRow(), kFieldColours,
            ValueText(row[field]).substr(0, static_cast<std::size_t>(layout_.width)));
    }
    if (!fresh) {
      rows_[selected_] = row;
      Store(kind_, rows_);
      return Next::kStop;
    }
    if (inserting_) {
      rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(selected_), row);
      Store(kind_, rows_);
      inserting_ = false;
      // Moves the selection back to the row it was on before the insertion, now one place lower.
      ++selected_;
      return Next::kStop;
    }
    rows_.push_back(row);
    Store(kind_, rows_);
    if (Full()) {
      // Draws the row just added and the new count before the message appears.
      Draw();
      TableFull();
      selected_ = LastRow();
      return Next::kStop;
    }
    ++selected_;
    return Next::kMore;
  }

  Next EndTyping(Next next) {
    inserting_ = false;
    typedEmpty_ = false;
    return next;
  }

  // A field's value; none after Esc, or after Enter on an empty field that may end the row.
  std::optional<double> Ask(std::size_t field, const std::string& start, bool emptyEnds) {
    // Repeats until a value is accepted or typing ends. After a refusal the field starts again
    // from `start`, not from the refused text.
    for (;;) {
      Blank(FieldColumn(field), SelectedRow(), layout_.width, kFieldColours);
      const std::optional<std::string> typed =
          EditField(FieldColumn(field), SelectedRow(), layout_.width, start);
      if (!typed) return std::nullopt;
      if (emptyEnds && TrimBlanks(*typed).empty()) {
        typedEmpty_ = true;
        return std::nullopt;
      }
      std::variant<double, Refusal> read = ReadField(*typed, layout_.rules[field]);
      // This refusal overrides the reading above, even when ReadField found a number.
      if (std::optional<Refusal> filled =
              FilledField(*typed, static_cast<std::size_t>(layout_.width))) {
        read = *filled;
      }
      if (const Refusal* refusal = std::get_if<Refusal>(&read)) {
        Message(refusal->heading, {refusal->line1, refusal->line2});
        continue;
      }
      return std::get<double>(read);
    }
  }

  // Type's answer is ignored: whether the row was entered or abandoned, control returns to the
  // command keys.
  void Insert() {
    if (Full()) return TableFull();
    if (selected_ == rows_.size()) return;  // the new row is typed as it is
    inserting_ = true;
    Draw();
    Type();
  }

  // Needs selected_ < rows_.size(), which Run tests. The row and its index are saved before the
  // erase; the selection keeps its index and so falls on the row that followed.
  void Delete() {
    deleted_.push_back({selected_, rows_[selected_]});
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(selected_));
    Store(kind_, rows_);
    selected_ = std::min(selected_, LastRow());
  }

  // The row deleted last goes back where it was.
  void Restore() {
    if (deleted_.empty()) return;
    // Comes before the pop, so a row that finds no room can still be restored later.
    if (Full()) return TableFull();
    // Last out, first back keeps the saved indexes right. From 10, 20, 30, deleting 20 and then 30
    // records index 1 twice; restoring puts 30 at 1, then 20 at 1, giving 10, 20, 30.
    const auto [index, row] = deleted_.back();
    deleted_.pop_back();
    selected_ = std::min(index, rows_.size());
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(selected_), row);
    Store(kind_, rows_);
  }

  void Pick(const Input& click) {
    const int line = click.row - kFirstRow;
    if (line < 0 || line >= kVisibleRows || click.column < kNumberColumn ||
        click.column > kLastColumn) {
      return;
    }
    // A click on an empty line below the data selects the last row available.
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
        // The indexes are unsigned, so the comparison prevents a wrap: from 5, a page of 12 goes
        // to 0.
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

  struct Deleted {
    std::size_t index;
    Row row;
  };

  TableKind kind_;
  const Layout& layout_;
  std::vector<Row> rows_;
  // Lives only as long as the screen, so deleted rows cannot be brought back once it is left.
  std::vector<Deleted> deleted_;
  std::size_t selected_ = 0;
  std::size_t top_ = 0;
  bool inserting_ = false;
  // Tells an empty Enter from Esc, since Ask returns no value for both.
  bool typedEmpty_ = false;
};

}  // namespace

void EnterData() {
  const std::optional<TableKind> kind = AskWhichTable(" Introducir Datos ");
  if (!kind) return;
  // Made after the table is chosen and before the EntryScreen draws its window, which it must
  // outlive.
  const SavedScreen saved;
  EntryScreen(*kind).Run();
}

}  // namespace tarmelon::statistics

/*
 * Turns the text of an input field into a double, or into a Spanish message saying why it is
 * refused. ParseNumber judges the syntax first; a probability then goes to CheckProbability, which
 * reads the digits again, and the other kinds go to Check, which tests the double. The
 * four-argument ReadField wraps the two-argument one and adds a comparison with an earlier field.
 * FilledField stands apart and looks at length alone.
 */
#include "FieldRules.h"

#include <cmath>

#include "Cp437.h"
#include "NumberInput.h"
#include "NumberText.h"

namespace tarmelon::statistics {
namespace {

std::string Str(std::string_view s) {
  return std::string(s);
}

Refusal Unreadable(InputError error) {
  switch (error) {
    case InputError::kEmpty:
      return {Str("Falta El Valor"_cp), Str("Escriba Un Número Y Pulse <ENTER>,"_cp),
              Str("O Pulse <Esc> Para Salir."_cp)};
    case InputError::kOutOfRange:
      return {Str("Número Fuera De Rango"_cp),
              Str("El Número Es Demasiado Grande O Demasiado Pequeño."_cp), ""};
    default:
      return {Str("Formato Numérico Inválido"_cp),
              Str("Escriba Cifras Con Coma O Punto Decimal,"_cp),
              Str("Por Ejemplo 3,5 ó 3.5, Y Un Signo Si Hace Falta."_cp)};
  }
}

std::optional<Refusal> CheckProbability(std::string_view text, const FieldRule& rule) {
  const std::string name(rule.name);
  const std::optional<DecimalProbability> p = ReadProbability(text);
  if (rule.kind == FieldRule::Kind::kProbability) {
    if (p) return std::nullopt;
    return Refusal{Str("Probabilidad Fuera De Rango"_cp), name + " Debe Estar Entre 0 Y 1.", ""};
  }
  // Both sides are tested for 0, not the value for 1: 0,99999999999999999999 has the value 1 as a
  // double, but its complement is 1E-20, so it passes.
  if (!p || p->value == 0 || p->complement == 0) {
    // Also a number so near 0 or 1 that a double holds nothing of it or of its complement.
    return Refusal{Str("Probabilidad Fuera De Rango"_cp),
                   name + " Debe Estar Entre 0 Y 1, Sin Incluirlos.", ""};
  }
  return std::nullopt;
}

// Kinds that break out of the switch still face the range tests below. Both bounds default to 0,
// so a rule of these kinds must set `high`, or anything above 0 is refused.
std::optional<Refusal> Check(double v, const FieldRule& rule) {
  const std::string name(rule.name);
  switch (rule.kind) {
    case FieldRule::Kind::kProbability:
    case FieldRule::Kind::kOpenProbability:
      return std::nullopt;
    case FieldRule::Kind::kWhole:
      if (v != std::floor(v)) {
        return Refusal{Str("Se Esperaba Un Número Entero"_cp),
                       name + Str(" Es Un Número Entero: Escríbalo Sin Decimales."_cp), ""};
      }
      break;
    case FieldRule::Kind::kPositive:
      if (v <= 0) {
        return Refusal{Str("El Valor Debe Ser Positivo"_cp), name + " Debe Ser Mayor Que 0.", ""};
      }
      break;
    case FieldRule::Kind::kReal:
      break;
  }
  if (v < rule.low) {
    // With low = 2, -3 is told it cannot be negative; with low = -5, -7 is told the minimum
    // instead.
    if (v < 0 && rule.low >= 0) {
      return Refusal{Str("El Valor No Puede Ser Negativo"_cp),
                     name + " Debe Ser " + NumberText(rule.low) + " O Mayor.", ""};
    }
    if (rule.kind == FieldRule::Kind::kWhole) {
      return Refusal{Str("El Valor Debe Ser Positivo"_cp),
                     name + " Debe Ser " + NumberText(rule.low) + " O Mayor.", ""};
    }
    return Refusal{Str("Valor Demasiado Pequeño"_cp),
                   Str("El Mínimo Para "_cp) + name + " Es " + NumberText(rule.low) + ".", ""};
  }
  if (v > rule.high) {
    return Refusal{Str("Valor Demasiado Grande"_cp),
                   Str("El Máximo Para "_cp) + name + " Es " + NumberText(rule.high) + ".", ""};
  }
  return std::nullopt;
}

}  // namespace

std::variant<double, Refusal> ReadField(std::string_view text, const FieldRule& rule) {
  if (rule.blank && TrimBlanks(text).empty()) return *rule.blank;
  const ParsedNumber parsed = ParseNumber(text);
  // This must come before CheckProbability: ReadProbability takes text that is not a number as 0,
  // which a kProbability field would accept.
  if (parsed.error != InputError::kNone) return Unreadable(parsed.error);
  const bool probability = rule.kind == FieldRule::Kind::kProbability ||
                           rule.kind == FieldRule::Kind::kOpenProbability;
  std::optional<Refusal> refusal =
      probability ? CheckProbability(text, rule) : Check(parsed.value, rule);
  if (refusal) return *refusal;
  return parsed.value + 0.0;  // no negative zero on the screen
}

std::optional<Refusal> FilledField(std::string_view text, std::size_t width) {
  // A width of 10 accepts 9 characters and refuses 10; blanks count, as the text is not trimmed
  // here.
  if (text.size() < width) return std::nullopt;
  return Refusal{Str("Número Demasiado Largo"_cp),
                 "El Campo Admite " + std::to_string(width - 1) + " Caracteres;",
                 Str("Lo Escrito Tras El Final Se Perdería."_cp)};
}

std::variant<double, Refusal> ReadField(std::string_view text, const FieldRule& rule,
                                        const std::optional<NotAbove>& limit,
                                        const std::vector<double>& before) {
  std::variant<double, Refusal> read = ReadField(text, rule);
  // An earlier refusal is kept, and an equal value passes. So does a skipped field, since NaN
  // compares greater than nothing.
  if (limit && std::holds_alternative<double>(read) &&
      std::get<double>(read) > before[limit->field]) {
    read = Refusal{Str(limit->heading), Str(limit->explanation), ""};
  }
  return read;
}

}  // namespace tarmelon::statistics

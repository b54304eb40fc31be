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

std::optional<Refusal> Check(double v, const FieldRule& rule) {
  const std::string name(rule.name);
  switch (rule.kind) {
    case FieldRule::Kind::kProbability:
      if (v < 0 || v > 1) {
        return Refusal{Str("Probabilidad Fuera De Rango"_cp), name + " Debe Estar Entre 0 Y 1.",
                       ""};
      }
      return std::nullopt;
    case FieldRule::Kind::kOpenProbability:
      if (v <= 0 || v >= 1) {
        return Refusal{Str("Probabilidad Fuera De Rango"_cp),
                       name + " Debe Estar Entre 0 Y 1, Sin Incluirlos.", ""};
      }
      return std::nullopt;
    case FieldRule::Kind::kWhole:
      if (v != std::floor(v)) {
        return Refusal{Str("Se Esperaba Un Número Entero"_cp),
                       name + Str(" Cuenta Elementos: Escríbalo Sin Decimales."_cp), ""};
      }
      break;
    case FieldRule::Kind::kReal:
      break;
  }
  if (v < rule.low) {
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
  const ParsedNumber parsed = ParseNumber(text);
  if (parsed.error != InputError::kNone) return Unreadable(parsed.error);
  if (std::optional<Refusal> refusal = Check(parsed.value, rule)) return *refusal;
  return parsed.value + 0.0;  // no negative zero on the screen
}

std::variant<double, Refusal> ReadField(std::string_view text, const FieldRule& rule,
                                        const std::optional<NotAbove>& limit,
                                        const std::vector<double>& before) {
  std::variant<double, Refusal> read = ReadField(text, rule);
  if (limit && std::holds_alternative<double>(read) &&
      std::get<double>(read) > before[limit->field]) {
    read = Refusal{Str(limit->heading), Str(limit->explanation), ""};
  }
  return read;
}

}  // namespace tarmelon::statistics

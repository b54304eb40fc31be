/*
 * Turns the command line into a ready text without printing or ending anything: the caller picks
 * the stream and the exit status from the refused flag. The arguments are scanned in order and the
 * first that begins with '-' settles the answer, so `--help --bad` gets the help and `--bad
 * --help` a refusal. Words before it are passed over, and the usage line closes a refusal.
 */
#include "CommandLine.h"

#include <string_view>

namespace tarmelon {
namespace {

constexpr std::string_view kUsage = "Uso: tarmelon [NO_RATON] | -h | --help | --version\n";

constexpr std::string_view kHelp =
    "Uso: tarmelon [NO_RATON]\n"
    "     tarmelon --help | --version\n"
    "\n"
    "Escritorio de pantalla completa en modo texto, en español: una barra de menús con\n"
    "persianas y submenús, herramientas de directorios y archivos, protección de archivos,\n"
    "utilidades del sistema y un módulo de estadística.\n"
    "\n"
    "  NO_RATON      la barra de menús ignora el ratón (en mayúsculas o minúsculas)\n"
    "  -h, --help    muestra esta ayuda y termina\n"
    "  --version     muestra la versión y la licencia, y termina\n"
    "\n"
    "Necesita una terminal de 80x24 como mínimo. No hay archivo de configuración: las\n"
    "variables de entorno TARMELON_DELAY_SCALE, TARMELON_DRIVE_<letra>, TARMELON_CLOCK y\n"
    "otras cambian los ajustes (véase man tarmelon).\n"
    "\n"
    "Estados de salida: 0 fin normal o rechazo al arrancar; 1 el archivo de overlay\n"
    "MIRVELAN.OVR falta o no sirve; 2 una opción desconocida, un ajuste mal formado, o sin\n"
    "terminal; 3 la memoria del montón se agotó.\n";

constexpr std::string_view kLicence =
    "Copyright (C) OSTRELIA.\n"
    "Licencia GPLv3 o posterior: GNU GPL, versión 3 o cualquier versión posterior\n"
    "<https://gnu.org/licenses/gpl.html>. Esto es software libre: puede cambiarlo y\n"
    "redistribuirlo. No hay NINGUNA GARANTÍA, en la medida que lo permita la ley.\n";

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const char* const> arguments) {
  // The string_view is built from a plain pointer and measured up to its zero byte, so no argument
  // may be null.
  for (const std::string_view argument : arguments) {
    if (!argument.starts_with('-')) continue;
    if (argument == "--help" || argument == "-h") return CommandLineAnswer{std::string(kHelp)};
    if (argument == "--version") {
      return CommandLineAnswer{
          std::string("Tarmelon " TARMELON_VERSION " (Versión I)\n").append(kLicence)};
    }
    // Options are compared whole and by case: `-H`, `-hv` and a lone `-` all end here.
    return CommandLineAnswer{
        std::string("tarmelon: opción desconocida «").append(argument).append("». ").append(kUsage),
        true};
  }
  return std::nullopt;
}

}  // namespace tarmelon

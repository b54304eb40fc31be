/*
 * Maps a graphics result code to the positioned text lines that explain it. GraphMessage does no
 * searching of its own: it passes its table and a one-line fallback to FindMessage, the general
 * lookup declared in ErrorCatalogue.h. Both tables are constants at namespace scope, so a span
 * into either stays usable for the whole run of the program.
 */
#include "GraphCatalogue.h"

#include <array>

#include "Cp437.h"

namespace tarmelon {
namespace {

// Lines of one code stand together; the lookup relies on it.
constexpr MessageLine kGraphCatalogue[] = {
    {-1, 12, 20, "\"CONTROLADOR DE GRAFICOS NO INICIALIZADO\""_cp},
    {-1, 14, 23, "InitGraph  SE DEBE LLAMAR PRIMERO"_cp},
    {-2, 12, 20, "\"NO SE HA ENCONTRADO NINGUNA TARJETA GRAFICA\""_cp},
    {-2, 14, 18, "NO SE PUEDE FIJAR EL MODO GRAFICO  ESTABLECIDO"_cp},
    {-3, 12, 15, "\"NO SE HA ENCONTRADO ARCHIVO CONTROLADOR DE GRAFICO\""_cp},
    {-3, 14, 14, "VERIFIQUE LA EXISTENCIA DE LOS ARCHIVOS: *.BGI y *.CHR"_cp},
    {-4, 12, 23, "\"CONTROLADOR DE GRAFICOS DEFECTUOSO\""_cp},
    {-4, 14, 20, "BORRE Y CAMBIE LOS ARCHIVOS CONTROLADORES"_cp},
    {-5, 12, 25, "\"POCA MEMORIA LIBRE PARA CARGAR"_cp},
    {-5, 13, 25, " EL CONTROLADOR DE GRAFICOS\""_cp},
    {-5, 14, 23, "RETIRE DE MEMORIA RAM PROGRAMAS TSR"_cp},
    {-6, 12, 25, "\"POCA MEMORIA LIBRE (ScanFill)\""_cp},
    {-6, 14, 23, "RETIRE DE MEMORIA RAM PROGRAMAS TSR"_cp},
    {-7, 12, 25, "\"POCA MEMORIA LIBRE (FloodFill)\""_cp},
    {-7, 14, 23, "RETIRE DE MEMORIA RAM PROGRAMAS TSR"_cp},
    {-8, 12, 17, "\"NO ENCONTRADO ARCHIVO DE DEFINICION DE FUENTE\""_cp},
    {-9, 12, 20, "\"POCA MEMORIA LIBRE PARA CARGAR LA FUENTE\""_cp},
    {-9, 14, 23, "RETIRE DE MEMORIA RAM PROGRAMAS TSR"_cp},
    {-10, 12, 18, "\"EL MODO DE GRAFICOS DESEADO NO ESTA SOPORTADO"_cp},
    {-10, 13, 18, " POR EL ACTUAL CONTROLADOR DE GRAFICOS\""_cp},
    {-11, 12, 25, "\"ERROR DE GRAFICOS DESCONOCIDO\""_cp},
    {-12, 12, 19, "\"ARCHIVO DE ERRORES DE E/S NO ESTA CARGADO\""_cp},
    {-13, 12, 22, "\"ARCHIVO FUENTE CORRUPTO ó NO VALIDO\""_cp},
    {-14, 12, 25, "\"NUMERO DE FUENTE NO VALIDO\""_cp},
    {-18, 12, 30, "\"VERSION INVALIDA\""_cp},
};

// Codes without lines above, such as 0 or -15 to -17, get this line. It is an array of one because
// FindMessage takes its fallback as a span.
constexpr std::array<MessageLine, 1> kUnknown = {{{0, 12, 30, "\"ERROR DESCONOCIDO\""_cp}}};

}  // namespace

std::span<const MessageLine> GraphMessage(std::int16_t code) {
  // Code -5, for example, gives three lines on rows 12 to 14, while -8 gives one.
  return FindMessage(kGraphCatalogue, code, kUnknown);
}

}  // namespace tarmelon

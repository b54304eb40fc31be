/*
 * Turns a 16-bit error code into the lines of text that describe it, each with the row and column
 * where it is to be written. The lines sit in one constant table, and the lookup hands back a view
 * of the stretch that carries the code, copying nothing; a code the table lacks gets a one-line
 * fallback. ErrorBox::Show passes that view on to ShowLines, which writes the lines in a window
 * framed at columns 11 and 71 and rows 10 and 20. The table therefore holds layout as well as
 * wording.
 */
#include "ErrorCatalogue.h"

#include <algorithm>
#include <array>

#include "Cp437.h"

namespace tarmelon {
namespace {

// Texts that two codes share.
constexpr std::string_view kMemoryAdviceLine1 =
    "   Limite La Cantidad De Memoria Que Utiliza El Programa   "_cp;
// Second half of the advice under codes 8 and 162, whose headings differ only in word order. Like
// the other full-width texts it is padded with spaces to 59 characters: written at column 12 it
// ends at column 70, just inside the frame at 71.
constexpr std::string_view kMemoryAdviceLine2 =
    "   Para Dejar Memoria A Otras Aplicaciones.                "_cp;
// Used by code 15 and by -1, which need separate groups of lines because the lookup compares codes
// exactly. Sharing the constants keeps the two groups alike when the wording changes. The escaped
// quotes are shown on the screen and count towards the width: 10 spaces, 38 characters and 11
// spaces make 59.
constexpr std::string_view kInvalidDriveHeading =
    "          \" Número de Unidad De Disco Inválido \"           "_cp;
// Stands on row 14; row 13 is left empty between it and the heading on row 12. The sentence runs
// on in kInvalidDriveLine2, so the two have to be reworded together.
constexpr std::string_view kInvalidDriveLine1 =
    " El Procedimiento \"GETDIR\" Reporta Este Error Si El Número "_cp;
// Ends the sentence on row 15. Codes 15 and -1 have nothing on row 16, so a longer explanation
// would need a fourth entry in both groups.
constexpr std::string_view kInvalidDriveLine2 =
    " De Unidad Este Incorrecto.                                "_cp;
// Shared by codes 156 and 158: only their headings tell a failed search from a sector that was not
// found. Code 154 opens with almost the same words but goes on about writing data, and it keeps
// its own literals, so an edit here leaves it as it is.
constexpr std::string_view kSeekErrorLine1 =
    "   El Sistema Operativo Ha Encontrado Un Error Mientras    "_cp;
// Completes the sentence of kSeekErrorLine1 on the row below. Both begin with three spaces, so at
// column 12 their words line up from column 15.
constexpr std::string_view kSeekErrorLine2 =
    "   Buscaba Datos En El Disco.                              "_cp;
// Codes 160 and 501 share this heading and the two lines after it, then part on row 16: 160 gives
// a switched-off printer as its example, 501 a full disk. That fourth line is all that tells the
// user which of them was reported, since the box does not print the code.
constexpr std::string_view kDeviceWriteHeading =
    "          \" Error De Escritura En El Dispositivo \"         "_cp;
// Code 161, the read error, has the same words on row 14 but spells them out in its own entry, so
// a change here does not reach it.
constexpr std::string_view kDeviceWriteLine1 =
    "  El Sistema Operativo Ha Encontrado Un Error De Hardware  "_cp;
// Speaks of writing only, so code 161 cannot borrow it and has a line about reading in its place.
constexpr std::string_view kDeviceWriteLine2 =
    "  Que Imposibilitan La Escritura En El Dispositivo.        "_cp;

// Lines of one code stand together; the lookup relies on it.
constexpr MessageLine kCatalogue[] = {
    {1, 12, 12, "              \" Número Inválido De Función \"               "_cp},
    {1, 14, 12, "    Se Hizo Una Llamada A Una Función Inexistenete Del     "_cp},
    {1, 15, 12, "    Sistema Operativo.                                     "_cp},
    {2, 12, 12, "                 \" Archivo No Encontrado \"                 "_cp},
    {2, 14, 12, "    El Archivo No Existe, El Nombre Es Incorrecto ó Su     "_cp},
    {2, 15, 12, "    Trayectoria Esta Equivocada.                           "_cp},
    {3, 12, 12, "             \" Encaminamiento No Encontrado \"              "_cp},
    {3, 14, 12, "   La Trayectoria ó Ruta Indicada No Existe, Esta Mal      "_cp},
    {3, 15, 12, "   Referenciada, ó Mal Escrita (Trayectoria=Directorio).   "_cp},
    {4, 12, 12, "             \" Demasiados Archivos Abiertos \"              "_cp},
    {4, 14, 12, " Los Manejadores En El Sistema Operativo Son Insuficientes "_cp},
    {4, 15, 12, " Coloque La Linea \"FILES=20\" En El Config.Sys, No Abra Mas "_cp},
    {4, 16, 12, " De 15 Archivos Juntos En El Mismo Proceso.                "_cp},
    {5, 12, 12, "              \" Acceso Al Archivo Denegado \"               "_cp},
    {5, 14, 12, "   El Archivo Tiene Atributos Que Imposibilitan El Acceso  "_cp},
    {5, 15, 12, "   Por Lo Cuál No Se Puede Trabajar Con El.                "_cp},
    {6, 12, 12, "           \" Manipulador De Archivos Invalidos \"           "_cp},
    {6, 14, 12, "    Analice El Tipo De Manipulador Que Esta Utilizando     "_cp},
    {6, 15, 12, "    ó Pasando En Una Llamada Al Sistema Operativo.         "_cp},
    {8, 12, 12, "                 \" Memoria Insuficiente \"                  "_cp},
    {8, 14, 12, kMemoryAdviceLine1},
    {8, 15, 12, kMemoryAdviceLine2},
    {12, 12, 12, "         \" Código De Acceso Inválido Al Archivo \"          "_cp},
    {12, 14, 12, "    El Valor Del Modo De Archivo Es Incorrecto ó Erroneo   "_cp},
    {15, 12, 12, kInvalidDriveHeading},
    {15, 14, 12, kInvalidDriveLine1},
    {15, 15, 12, kInvalidDriveLine2},
    // -1 is the word FFFFh that reports code 15.
    {-1, 12, 12, kInvalidDriveHeading},
    {-1, 14, 12, kInvalidDriveLine1},
    {-1, 15, 12, kInvalidDriveLine2},
    {16, 12, 12, "       \" No Se Puede Borrar El Directorio Actual \"         "_cp},
    {16, 14, 12, "   El Sistema Operativo No Permite La Eliminación De Un    "_cp},
    {16, 15, 12, "   Directorio Si Este Es El Directorio Actual.             "_cp},
    {17, 12, 12, "         \" No Se Puede Renombrar Entre Unidades \"          "_cp},
    {17, 14, 12, "   No Se Puede Renombrar Un Archivo Si Los Nombres Usados  "_cp},
    {17, 15, 12, "   Pertenecen A Unidades Diferentes.                       "_cp},
    {18, 12, 12, "         \" No  Hay Mas  Archivos o  Directorios \"          "_cp},
    {100, 12, 12, "             \" Error De Lectura En El Disco \"              "_cp},
    {100, 14, 12, "   Se Ha Intentado Leer Mas Alla Del Fin Del Archivo En    "_cp},
    {100, 15, 12, "   Uso.                                                    "_cp},
    {101, 12, 12, "            \" Error De Escritura En El Disco \"             "_cp},
    {101, 14, 12, "  El Disco Ya Esta Lleno, Por Lo Que No Se Puede Escribir  "_cp},
    {101, 15, 12, "  Mas InFormación En El.                                   "_cp},
    {102, 12, 12, "                 \" Archivo No Asignado \"                   "_cp},
    {102, 14, 12, " La Variable De Archivo No Ha Sido Asignada En Una Llamada "_cp},
    {102, 15, 12, " En El Procedimiento \"Assign\".                             "_cp},
    {103, 12, 12, "                  \" Archivo No Abierto \"                   "_cp},
    {103, 14, 12, " El Archivo No Ha Sido Abierto Para Operaciones De Entrada "_cp},
    {103, 15, 12, " Salida.                                                   "_cp},
    {104, 12, 12, "            \" Archivo No Abierto Para Entrada \"            "_cp},
    {104, 14, 12, "     El Archivo De Texto No Se Ha Abierto Para Entrada.    "_cp},
    {105, 12, 12, "            \" Archivo No Abierto Para Salida \"             "_cp},
    {105, 14, 12, "     El Archivo De Texto No Se Ha Abierto Para Salida.     "_cp},
    {106, 12, 12, "              \" Formato Numérico Inválido \"                "_cp},
    {106, 14, 12, "   La Lectura De Un Número No Presenta El Formato Normal   "_cp},
    {106, 15, 12, "   Por Presentar Caracteres Literales Y/O Ascii.           "_cp},
    {150, 12, 12, "           \" Disco Protegido Contra Escritura \"            "_cp},
    {150, 14, 12, "  El Disco Tiene La Muesca De Protección Contra Escritura  "_cp},
    {150, 15, 12, "  Quite La Protección Si Quiere Escribir En El.            "_cp},
    {151, 12, 12, "                  \" Unidad Desconocida \"                   "_cp},
    {151, 14, 12, " El Sistema Operativo Reporta Como Error Interno La Unidad "_cp},
    {151, 15, 12, " Referenciada.                                             "_cp},
    {152, 12, 12, "             \" Unidad De Disco No Preparada \"              "_cp},
    {152, 14, 12, "   No Hay Disco En La Unidad, La Puerta De La Unidad Esta  "_cp},
    {152, 15, 12, "   Abierta, ó El Disco No Esta Listo Para Ser Accesado.    "_cp},
    {154, 12, 12, "            \" Comprobación Redundante Cíclica \"            "_cp},
    {154, 14, 12, "   El Sistema Operativo Ha Encontrado Un Error Al Grabar   "_cp},
    {154, 15, 12, "   Los Datos En La Unidad De Disco.                        "_cp},
    {156, 12, 12, "             \" Error De Busqueda En El Disco \"             "_cp},
    {156, 14, 12, kSeekErrorLine1},
    {156, 15, 12, kSeekErrorLine2},
    {157, 12, 12, "               \" Tipo Del Medio Desconocido \"              "_cp},
    {157, 14, 12, "  El Sistema Operativo No Reconoce El Tipo De Disco En La  "_cp},
    {157, 15, 12, "  Unidad De Disco.                                         "_cp},
    {158, 12, 12, "                 \" Sector No Encontrado \"                  "_cp},
    {158, 14, 12, kSeekErrorLine1},
    {158, 15, 12, kSeekErrorLine2},
    {159, 12, 12, "                 \" Impresora Sin Papel \"                   "_cp},
    {159, 14, 12, "   La Impresora No Tiene Papel, Por Lo Que No Es Posible   "_cp},
    {159, 15, 12, "   Imprimir.                                               "_cp},
    {160, 12, 12, kDeviceWriteHeading},
    {160, 14, 12, kDeviceWriteLine1},
    {160, 15, 12, kDeviceWriteLine2},
    {160, 16, 12, "  (Ejemplo: Impresora Apagada.)                            "_cp},
    {161, 12, 12, "           \" Error De Lectura En El Dispositivo \"          "_cp},
    {161, 14, 12, "  El Sistema Operativo Ha Encontrado Un Error De Hardware  "_cp},
    {161, 15, 12, "  Que Imposibilita La Lectura En El Dispositivo.           "_cp},
    {161, 16, 12, "  (Ejemplo: Intentar Leer Datos De La Impresora.)          "_cp},
    {162, 12, 12, "                 \" Insuficiente Memoria \"                  "_cp},
    {162, 14, 12, kMemoryAdviceLine1},
    {162, 15, 12, kMemoryAdviceLine2},
    {200, 12, 12, "                 \" División Entre Cero \"                   "_cp},
    {200, 14, 12, " Durante Una Operación De División Se Ha Intentado Dividir "_cp},
    {200, 15, 12, " Entre Cero, Y Esa Operación No Esta Definida.             "_cp},
    {201, 12, 12, "                  \" Error En El Rango \"                    "_cp},
    {201, 14, 12, "  El Indice De Un Arreglo Esta Fuera De Rango, El Programa "_cp},
    {201, 15, 12, "  Ha Asignado Un Valor Fuera De Rango A Una Variable, ó Se "_cp},
    {201, 16, 12, "  Ha Pasado Un Valor Fuera De Rango A Una Subrutina.       "_cp},
    {202, 12, 12, "        \" Desbordamiento De La Memoria De La Pila \"        "_cp},
    {202, 14, 12, " La Memoria Asignada A La Pila Es Insuficiente Para Varia- "_cp},
    {202, 15, 12, " bles Locales, Se Llama Un Proceso Recursivo Varias Veces  "_cp},
    {202, 16, 12, " ó Una Rutina En Ensamblador No Administra Bien La Memoria "_cp},
    {203, 12, 12, "        \" Desbordamiento De La Memoria Del Montón \"        "_cp},
    {203, 14, 12, " La Memoria Asignada Al Montón Es Insuficiente Para Varia- "_cp},
    {203, 15, 12, " bles Dinámicas, Se Esta Asignando Memoria A Un Bloque De- "_cp},
    {203, 16, 12, " masiado Grande, ó Hay Demasiadas Estructuras Dinámicas.   "_cp},
    {204, 12, 12, "            \" Operación De Apuntador Inválida \"            "_cp},
    {204, 14, 12, " Se Ha Intentado Liberar La Memoria De Una Variable Diná-  "_cp},
    {204, 15, 12, " mica Que Esta Apuntando A \"Nil\".                          "_cp},
    {205, 12, 12, "     \" Desbordamiento En Operación De Coma Flotante \"      "_cp},
    {205, 14, 12, " La Operación De Coma Flotante Produce Un Número Demasiado "_cp},
    {205, 15, 12, " Grande Para El Programa ó Para El Coprocesador Matemático "_cp},
    {205, 16, 12, " (Si Hay) Que Imposibilita Su Manejo.                      "_cp},
    {206, 12, 12, " \" Desbordamiento Inferior En Operación De Coma Flotante \" "_cp},
    {206, 14, 12, " La Operación De Coma Flotante Produce Un Número Demasiado "_cp},
    {206, 15, 12, " Pequeño Para El Programa ó Para El Coprocesador 8087 (Si  "_cp},
    {206, 16, 12, " Hay) Que Imposibilita Su Manejo.                          "_cp},
    {207, 12, 12, "         \" Operación De Punto Flotante Inválida \"          "_cp},
    {207, 14, 12, " La Conversión De Un Real A Un Entero No Se Produce Si El  "_cp},
    {207, 15, 12, " Entero Resultante Rebasa El Rango Permitido, Una Raiz Par "_cp},
    {207, 16, 12, " ó Un Ln Se Intentaron Aplicar A Un Número Negativo.       "_cp},
    {208, 12, 12, "          \" Gestor De Solapamiento No Instalado \"          "_cp},
    {208, 14, 12, " Se Ha Llamado A Una Subrutina Solapada Pero No Existe El  "_cp},
    {208, 15, 12, " Gestor De Solapamiento (.OVR) ó No Se Ha Llamado Al Pro-  "_cp},
    {208, 16, 12, " cedimiento \"OvrInit\" Al Comienzo Del Programa.            "_cp},
    {209, 12, 12, "      \" Error De Lectura En Archivo De Solapamiento \"      "_cp},
    {209, 14, 12, " Un Error De Lectura Ha Ocurrido Cuando El Gestor De Sola- "_cp},
    {209, 15, 12, " pamiento Intento Leer Un Proceso Del Archivo Solapado.    "_cp},
    {210, 12, 12, "                \" Objeto No Inicializado \"                 "_cp},
    {210, 14, 12, " Con El Verificador De Rangos Activo Tu Puedes Llamar Al   "_cp},
    {210, 15, 12, " Método Virtual De Un Objeto Antes Que El Objeto Haya Sido "_cp},
    {210, 16, 12, " Inicializado Via Una Llamada A Un Contructor.             "_cp},
    {211, 12, 12, "             \" Llamada A Un Método Abstracto \"             "_cp},
    {211, 14, 12, " Este Error Es Provocado Por Un Procedimiento Abstracto En "_cp},
    {211, 15, 12, " Una Unidad Objeto, Indica Que El Programa Intenta Ejecu-  "_cp},
    {211, 16, 12, " tar Un Método Virtual Abstracto.                          "_cp},
    {212, 12, 12, "             \" Error En El Registro De Flujo \"             "_cp},
    {212, 14, 12, "  Este Error Es Generado Por El Procedimiento De Tipos De  "_cp},
    {212, 15, 12, "  Registros En Una Unidad Objeto.                          "_cp},
    {213, 12, 12, "         \" Indice De La Colección Fuera De Rango \"         "_cp},
    {213, 14, 12, "   El Indice Pasado El Método \"TCollecion\" Esta Fuera De   "_cp},
    {213, 15, 12, "   Rango.                                                  "_cp},
    {214, 12, 12, "            \" Desbordamiento En La Colección \"             "_cp},
    {214, 14, 12, " Este Error Es Generado Por El Método \"Tcolección\" Cuando  "_cp},
    {214, 15, 12, " Intenta Agregar Un Elemento A La Colección Y Esta Ya No   "_cp},
    {214, 16, 12, " Puede Ser Expandida.                                      "_cp},
    {215, 12, 17, "\" Desbordamiento de Operaciones Aritmeticas \"     "_cp},
    {215, 14, 13, "Utilize la Directiva {$Q-} Para eliminar este problema"_cp},
    {500, 12, 17, "\"Función Desactivada en MS-DOS Version 7.10 ó más\""_cp},
    {500, 14, 17, " Posiblemente este en ambiente \"Windows 95 ó 98\""_cp},
    {501, 12, 12, kDeviceWriteHeading},
    {501, 14, 12, kDeviceWriteLine1},
    {501, 15, 12, kDeviceWriteLine2},
    {501, 16, 12, "  (Ejemplo: Disco Lleno ó Espacio Insuficiente.)"_cp},
    {502, 14, 15, "\"No se puede DESENCRIPTAR un archivo sobre si mismo\""_cp},
    {503, 14, 17, "\"No se puede ENCRIPTAR un archivo sobre si mismo\""_cp},
    {504, 14, 17, "\"No se puede COPIAR un archivo sobre si mismo\""_cp},
    {505, 12, 21, "\"El  archivo es una ETIQUETA de VOLUMEN\""_cp},
    {505, 15, 25, "Acceso Denegado a ese Archivo"_cp},
    {506, 12, 21, "  \"    UNIDAD NO PREPARADA, "_cp},
    {506, 13, 21, "       SECTOR NO ENCONTRADO, "_cp},
    {506, 14, 21, "    ENCAMINAMIENTO NO ENCONTRADO "_cp},
    {506, 15, 21, "    ó ARCHIVO(S) NO ENCONTRADO(S) \" "_cp},
    {507, 13, 17, "\"No se puede RENOMBRAR usando el mismo nombre"_cp},
    {507, 14, 17, " actual para su RENOMBRAMIENTO\""_cp},
    {508, 12, 25, "  \"No se Puede Comprimir\""_cp},
    {508, 15, 25, "El Archivo no contiene datos"_cp},
    {509, 14, 15, "\"No se puede COMPRIMIR un archivo sobre si mismo\""_cp},
    {510, 14, 15, "\"No se puede DESCOMPRIMIR un archivo sobre si mismo\""_cp},
};

// The answer for a code with no lines of its own, such as 0 or 7. The 0 in its code field is a
// filler, because this array is handed back whole and not searched. The text is 19 characters with
// its quotes, so from column 30 it reaches column 48 on row 14.
constexpr std::array<MessageLine, 1> kUnknown = {{{0, 14, 30, "\"Error Desconocido\""_cp}}};

}  // namespace

// Returns the run of neighbouring lines in `table` that carry `code`, or `unknown` just as it was
// given when no line does; an empty table therefore gives `unknown` too. The codes need not be in
// order: -1 sits between 15 and 16 in the catalogue. If a code came up again further down, after
// another code, its later lines would be left out. The result points into whichever of the two
// spans it came from, so the caller must keep that storage alive for as long as the result is
// used.
std::span<const MessageLine> FindMessage(std::span<const MessageLine> table, std::int16_t code,
                                         std::span<const MessageLine> unknown) {
  // Looks at the code field alone, from the top of the table, and stops at the first hit. For code
  // 160 that is the entry with kDeviceWriteHeading. The order of lines within a group is kept in
  // the result, though each line carries its own position and could be drawn in another order.
  const auto first = std::ranges::find(table, code, &MessageLine::code);
  // Past this point `first` is a real line. Without this return a missing code would make the
  // second search start and stop at the table's end, and the box would come up with an empty span
  // and no text.
  if (first == table.end()) return unknown;
  // One past the group: the next line with another code, or the table's end when the group is the
  // last. For 160 the scan passes four lines and stops at the heading of 161; for 510, the final
  // entry, it runs to the end. It starts at `first` itself, which matches, so `last` is always
  // beyond it.
  const auto last =
      std::find_if(first, table.end(), [code](const MessageLine& l) { return l.code != code; });
  // A half-open range, with the line at `last` left out. Code 160 gives four lines and code 18
  // gives one; a code that was found never gives an empty span.
  return {first, last};
}

// Gives ErrorBox::Show the lines to draw. Any 16-bit value gets at least one line, so the caller
// has no failure to check for: code 5 yields its three lines on rows 12, 14 and 15, and code 7 the
// fallback. A new code needs only entries in kCatalogue, side by side. Rows 12 to 16 and columns
// 12 to 70 keep them clear of the window's frame and of the button, whose own frame begins on row
// 18.
std::span<const MessageLine> ErrorMessage(std::int16_t code) {
  // Both arguments are constants with static storage, so the view stays valid for the whole run
  // and a caller may hold on to it without copying the lines.
  return FindMessage(kCatalogue, code, kUnknown);
}

}  // namespace tarmelon

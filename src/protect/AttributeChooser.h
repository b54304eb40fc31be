// The menu command "ATRIBUTOS DE ARCHIVOS": the chooser between showing and setting a
// file's attributes, open until Esc or its close mark.
#pragma once

namespace tarmelon {

void RunAttributeChooser();

}  // namespace tarmelon

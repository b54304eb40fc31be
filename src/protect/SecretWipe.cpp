#include "SecretWipe.h"

#include <string.h>

namespace tarmelon {

void WipeBytes(void* bytes, std::size_t count) {
  explicit_bzero(bytes, count);
}

void WipeText(std::string& text) {
  text.resize(text.capacity());  // within the capacity: the buffer stays where it is
  WipeBytes(text.data(), text.size());
  text.clear();
}

}  // namespace tarmelon

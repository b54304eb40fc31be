#include "Machine.h"
#include "Screen.h"

namespace tarmelon {

void Pause(int milliseconds) {
  TheMachine().pump.Sleep(milliseconds);
}

void Tone(int hz, int milliseconds) {
  Machine& m = TheMachine();
  m.speaker.Sound(hz);
  Pause(milliseconds);
  m.speaker.NoSound();
}

// The sweep's counting loop; volatile so that it is not optimised away.
static volatile int counter = 0;

void Siren(int count) {
  Machine& m = TheMachine();
  for (int i = 0; i < count; ++i) {
    m.speaker.SweepBegins();
    for (int hz = 440; hz <= 3520; ++hz) {
      m.speaker.Sound(hz);
      for (int spin = 0; spin < 150; ++spin) counter = spin;
    }
    m.speaker.NoSound();
    Pause(25);
  }
}

void WaitForEnter() {
  while (TheMachine().keyboard.ReadKey() != 13) {
  }
}

}  // namespace tarmelon

// The PC speaker. Where the terminal cannot sound tones, an alarm sweep rings its bell. Each
// sound is work of the program's (WorkCount).
#pragma once

#include "Backend.h"
#include "WorkCount.h"

namespace tarmelon {

class Speaker {
 public:
  Speaker(Backend& backend, WorkCount& work) : backend_(backend), work_(work) {}

  void Sound(int hz) {
    work_.Add();
    backend_.Speaker(hz);
  }
  void NoSound() { Sound(0); }
  // An alarm sweep starts: heard as tones where they sound, as one bell elsewhere.
  void SweepBegins() {
    if (!backend_.SpeakerAudible()) Beep();
  }
  void Beep() {
    work_.Add();
    backend_.Bell();
  }

 private:
  Backend& backend_;
  WorkCount& work_;
};

}  // namespace tarmelon

// The PC speaker. Where the terminal cannot sound tones, an alarm sweep rings its bell.
#pragma once

#include "Backend.h"

namespace tarmelon {

class Speaker {
 public:
  explicit Speaker(Backend& backend) : backend_(backend) {}

  void Sound(int hz) { backend_.Speaker(hz); }
  void NoSound() { backend_.Speaker(0); }
  // An alarm sweep starts: heard as tones where they sound, as one bell elsewhere.
  void SweepBegins() {
    if (!backend_.SpeakerAudible()) backend_.Bell();
  }
  void Beep() { backend_.Bell(); }

 private:
  Backend& backend_;
};

}  // namespace tarmelon

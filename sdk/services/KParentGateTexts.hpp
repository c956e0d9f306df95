#pragma once
// What the grown-ups' question says, in the languages of the support
// dialogs (English, Russian, Ukrainian, German, French, Spanish, Italian and
// Portuguese), chosen by the system-language number; any other number
// speaks English. Numbers are written out in words, so the question has to
// be read: "What is forty-seven plus thirty-eight?".
#include <cstddef>
#include <cstdint>

class KParentGateTexts {
 public:
  struct Texts {
    const char* title;     // "For grown-ups"
    const char* question;  // "What is %s plus %s?": the two numbers in words
    const char* hint;      // under the question: how to answer
    const char* tryAgain;  // after a wrong answer, over the next question
    const char* wait;      // over the clock after three wrong answers
    const char* seconds;   // "%d s": the seconds left on the clock
  };

  // The texts for a system-language number.
  static const Texts& texts(std::int32_t _language);
  // `_number` (10 to 99) in words of the language, into `_out` (UTF-8, cut
  // to fit). Returns the length written.
  static std::size_t words(std::int32_t _language, int _number, char* _out, std::size_t _size);
  // The whole question for `_a` plus `_b`, into `_out`.
  static std::size_t question(std::int32_t _language, int _a, int _b, char* _out, std::size_t _size);
};

/*
 * Writes the sum question in words in eight languages and supplies the card's fixed texts.
 * question spells both numbers through words, then drops them into the sentence that texts
 * returns; both pick their language through lang_of. words spells 10 to 99 by joining pieces from
 * the tables, with a shared tens-then-units rule where the language follows it and separate
 * branches for German, French, Italian and the Spanish twenties. The pieces go through put, which
 * keeps the output terminated and inside its buffer.
 */
#include "sdk/services/KParentGateTexts.hpp"

#include <cstdio>
#include <cstring>

namespace {

enum class Lang { English, Russian, Ukrainian, German, French, Spanish, Italian, Portuguese };

// Codes not listed fall to English, so an unknown language still gets a complete question. A new
// language needs a case here, one in texts and one in words.
Lang lang_of(std::int32_t language) {
  switch (language) {
    case 30: return Lang::Russian;
    case 38: return Lang::Ukrainian;
    case 15: return Lang::German;
    case 14: return Lang::French;
    case 34: return Lang::Spanish;
    case 21: return Lang::Italian;
    case 28: return Lang::Portuguese;
    default: return Lang::English;
  }
}

// Appends `s` to `out` (length `n`, room `size`), cutting it to fit.
void put(char* out, std::size_t size, std::size_t& n, const char* s) {
  while (*s && n + 1 < size) out[n++] = *s++;
  // The test n + 1 < size keeps one byte free for this terminator. n moves on with each call, so
  // calls in a row build one string. size must be at least 1, which words checks before its first
  // call.
  out[n] = '\0';
}

// The usual way to say 10 to 99: a word of its own for the teens, else the
// tens, then for a unit the joiner and the unit ("forty-seven", "sorok sem'").
void tens_then_units(char* out, std::size_t size, std::size_t& n, int t, int u, const char* const* teens,
                     const char* const* tens, const char* joiner, const char* const* units) {
  // For 10 to 19 the unit picks the whole word, so 13 is teens[3]. Past this branch t is 2 to 9,
  // so entries 0 and 1 of the tens tables are not read.
  if (t == 1) {
    put(out, size, n, teens[u]);
    return;
  }
  put(out, size, n, tens[t]);
  if (u) {
    put(out, size, n, joiner);
    put(out, size, n, units[u]);
  }
}

const char* const kEnUnits[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
const char* const kEnTeens[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const kEnTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

const char* const kRuUnits[] = {"", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"};
const char* const kRuTeens[] = {"десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
                                "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
const char* const kRuTens[] = {"",          "",           "двадцать",    "тридцать", "сорок",
                               "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};

const char* const kUkUnits[] = {"", "один", "два", "три", "чотири", "п'ять", "шість", "сім", "вісім", "дев'ять"};
const char* const kUkTeens[] = {"десять",      "одинадцять",  "дванадцять",  "тринадцять",  "чотирнадцять",
                                "п'ятнадцять", "шістнадцять", "сімнадцять", "вісімнадцять", "дев'ятнадцять"};
const char* const kUkTens[] = {"",           "",           "двадцять",  "тридцять",   "сорок",
                               "п'ятдесят", "шістдесят", "сімдесят", "вісімдесят", "дев'яносто"};

// One is "ein" rather than "eins" because units are written just in front of "und": 31 is
// "einunddreißig".
const char* const kDeUnits[] = {"", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
const char* const kDeTeens[] = {"zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
const char* const kDeTens[] = {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

const char* const kFrUnits[] = {"", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"};
// Serves 70 to 79 and 90 to 99 as well, where French counts on from sixty and from eighty.
const char* const kFrTeens[] = {"dix", "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
const char* const kFrTens[] = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};

const char* const kEsUnits[] = {"", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
const char* const kEsTeens[] = {"diez",   "once",      "doce",       "trece",     "catorce",
                                "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve"};
// Whole words, since the accents in veintidós, veintitrés and veintiséis rule out joining "veinti"
// to kEsUnits.
const char* const kEsTwenties[] = {"veinte",     "veintiuno",  "veintidós",  "veintitrés", "veinticuatro",
                                   "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
const char* const kEsTens[] = {"", "", "veinte", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};

const char* const kItUnits[] = {"", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"};
const char* const kItTeens[] = {"dieci",  "undici", "dodici",      "tredici",  "quattordici",
                                "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
// The tens without their last vowel, which "uno" and "otto" drop.
const char* const kItTensCut[] = {"", "", "vent", "trent", "quarant", "cinquant", "sessant", "settant", "ottant", "novant"};
const char* const kItTensEnd[] = {"", "", "i", "a", "a", "a", "a", "a", "a", "a"};

const char* const kPtUnits[] = {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"};
const char* const kPtTeens[] = {"dez",    "onze",      "doze",      "treze",   "catorze",
                                "quinze", "dezasseis", "dezassete", "dezoito", "dezanove"};
const char* const kPtTens[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};

void french(int n, char* out, std::size_t size, std::size_t& len) {
  const int t = n / 10, u = n % 10;
  // Relies on words having turned away numbers below 10, for which n - 10 would be a negative
  // index.
  if (n < 20) {
    put(out, size, len, kFrTeens[n - 10]);
    return;
  }
  if (n < 70) {
    put(out, size, len, kFrTens[t]);
    // 21, 31, 41, 51 and 61 take "et un"; the other units take a hyphen, and a round ten takes
    // neither.
    if (u == 1) {
      put(out, size, len, " et un");
    } else if (u > 1) {
      put(out, size, len, "-");
      put(out, size, len, kFrUnits[u]);
    }
    return;
  }
  if (n < 80) {  // soixante-dix, soixante et onze, soixante-douze...
    put(out, size, len, "soixante");
    // 71 is the one number of the seventies with "et"; 75 takes kFrTeens[5] and becomes
    // "soixante-quinze".
    put(out, size, len, n == 71 ? " et " : "-");
    put(out, size, len, kFrTeens[n - 70]);
    return;
  }
  // Eighty alone has the final s. The numbers 81 to 99 are built on the form without it, and 81
  // has no "et".
  if (n == 80) {
    put(out, size, len, "quatre-vingts");
    return;
  }
  put(out, size, len, "quatre-vingt-");  // quatre-vingt-un, quatre-vingt-dix...
  // 85 takes kFrUnits[5], while 93 takes kFrTeens[3] and becomes "quatre-vingt-treize".
  put(out, size, len, n < 90 ? kFrUnits[u] : kFrTeens[n - 90]);
}

}  // namespace

const KParentGateTexts::Texts& KParentGateTexts::texts(std::int32_t _language) {
  // The question and the seconds are printf formats: a language needs two %s in the first and one
  // %d in the second, since question and KParentGate::draw_clock pass just those arguments. The
  // texts are static, so the returned reference stays valid after the call.
  static const Texts english{"For grown-ups", "What is %s plus %s?", "Type the answer, then tap the tick.",
                             "Not quite. Here is another one:", "Let's wait a little", "%d s"};
  static const Texts russian{"Для взрослых", "Сколько будет %s плюс %s?", "Наберите ответ и нажмите галочку.",
                             "Не совсем. Вот другой пример:", "Давайте немного подождём", "%d с"};
  static const Texts ukrainian{"Для дорослих", "Скільки буде %s плюс %s?", "Наберіть відповідь і натисніть галочку.",
                               "Не зовсім. Ось інший приклад:", "Давайте трохи зачекаємо", "%d с"};
  static const Texts german{"Für Erwachsene", "Wie viel ist %s plus %s?", "Tippe die Antwort, dann den Haken.",
                            "Nicht ganz. Hier ist eine andere:", "Kurz warten", "%d s"};
  static const Texts french{"Pour les grands", "Combien font %s plus %s ?", "Tape la réponse, puis la coche.",
                            "Pas tout à fait. En voici une autre :", "Attendons un peu", "%d s"};
  static const Texts spanish{"Para adultos", "¿Cuánto es %s más %s?", "Escribe la respuesta y toca la marca.",
                             "Casi. Aquí tienes otra:", "Esperemos un poco", "%d s"};
  static const Texts italian{"Per gli adulti", "Quanto fa %s più %s?", "Scrivi la risposta, poi tocca la spunta.",
                             "Quasi. Eccone un'altra:", "Aspettiamo un po'", "%d s"};
  static const Texts portuguese{"Para adultos", "Quanto é %s mais %s?", "Escreve a resposta e toca no visto.",
                                "Quase. Aqui está outra:", "Vamos esperar um pouco", "%d s"};
  switch (lang_of(_language)) {
    case Lang::Russian: return russian;
    case Lang::Ukrainian: return ukrainian;
    case Lang::German: return german;
    case Lang::French: return french;
    case Lang::Spanish: return spanish;
    case Lang::Italian: return italian;
    case Lang::Portuguese: return portuguese;
    case Lang::English: break;
  }
  return english;
}

std::size_t KParentGateTexts::words(std::int32_t _language, int _number, char* _out, std::size_t _size) {
  std::size_t n = 0;
  // Comes before the first write, as an empty buffer has no room even for the terminator.
  if (_size == 0) return 0;
  _out[0] = '\0';
  if (_number < 10 || _number > 99) {
    std::snprintf(_out, _size, "%d", _number);
    // strlen rather than snprintf's own result, which would be the uncut length if the digits did
    // not fit.
    return std::strlen(_out);
  }
  const int t = _number / 10, u = _number % 10;
  switch (lang_of(_language)) {
    case Lang::English:
      tens_then_units(_out, _size, n, t, u, kEnTeens, kEnTens, "-", kEnUnits);
      break;
    case Lang::Russian:
    case Lang::Ukrainian: {
      const bool ru = lang_of(_language) == Lang::Russian;
      tens_then_units(_out, _size, n, t, u, ru ? kRuTeens : kUkTeens, ru ? kRuTens : kUkTens, " ",
                      ru ? kRuUnits : kUkUnits);
      break;
    }
    case Lang::German:
      // einundzwanzig: the unit first, "und", then the tens.
      if (t == 1) {
        put(_out, _size, n, kDeTeens[u]);
      } else {
        // 34 is written as "vier", "und", "dreißig"; 30 skips the first two pieces.
        if (u) {
          put(_out, _size, n, kDeUnits[u]);
          put(_out, _size, n, "und");
        }
        put(_out, _size, n, kDeTens[t]);
      }
      break;
    case Lang::French:
      french(_number, _out, _size, n);
      break;
    case Lang::Spanish:
      // The twenties are one word each (veintitrés).
      if (t == 2) put(_out, _size, n, kEsTwenties[u]);
      else tens_then_units(_out, _size, n, t, u, kEsTeens, kEsTens, " y ", kEsUnits);
      break;
    case Lang::Italian:
      if (t == 1) {
        put(_out, _size, n, kItTeens[u]);
      } else {
        put(_out, _size, n, kItTensCut[t]);
        // The vowel goes before "uno" and "otto": 21 is "vent" + "uno" and 28 is "vent" + "otto".
        // 23 keeps it, as "vent" + "i" + "tré", with the accent that three takes at the end of a
        // longer word. 20 takes the vowel too.
        if (u != 1 && u != 8) put(_out, _size, n, kItTensEnd[t]);
        put(_out, _size, n, u == 3 ? "tré" : kItUnits[u]);
      }
      break;
    case Lang::Portuguese:
      tens_then_units(_out, _size, n, t, u, kPtTeens, kPtTens, " e ", kPtUnits);
      break;
  }
  return n;
}

std::size_t KParentGateTexts::question(std::int32_t _language, int _a, int _b, char* _out, std::size_t _size) {
  // Room for the longest number: "восемьдесят четыре" is 35 bytes in UTF-8, plus the terminator. A
  // longer word added to the tables would be cut by put, not written past the end.
  char a[48], b[48];
  words(_language, _a, a, sizeof a);
  words(_language, _b, b, sizeof b);
  const int n = std::snprintf(_out, _size, texts(_language).question, a, b);
  if (n < 0) return 0;
  // snprintf returns the length the full text would have had. When the text was cut, what is kept
  // is _size - 1 bytes long.
  return static_cast<std::size_t>(n) < _size ? static_cast<std::size_t>(n) : _size - 1;
}

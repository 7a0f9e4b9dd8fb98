#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/SafeFormat.h"

using namespace zel;

namespace {

TEST(SafeFormat, FormatsTheConversionsMessagesUse) {
  struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
  };
  const Case cases[] = {
      {"Grupo %s",
       {"1\xBA"
        "A"},
       "Grupo 1\xBA"
       "A"},
      {"%d sesiones", {12}, "12 sesiones"},
      {"[%5d]", {42}, "[   42]"},
      {"[%-5d]", {42}, "[42   ]"},
      {"%03d", {7}, "007"},
      {"%1.1f horas", {2.5}, "2.5 horas"},
      {"%1.1f", {3}, "3.0"},
      {"Letra %c", {'B'}, "Letra B"},
      {"100%% hecho", {}, "100% hecho"},
      {"%s-%s", {std::string("a"), std::string_view("b")}, "a-b"},
      {"%ld y %u", {5L, 6u}, "5 y 6"},
      {"%x", {255}, "ff"},
      {"[%.2s]", {"abcdef"}, "[ab]"},
      {"[%4s]", {"ab"}, "[  ab]"},
      {"sin nada", {}, "sin nada"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(safeFormat(c.format, c.format, c.args), c.expected) << c.format;
  }
  EXPECT_EQ(safeFormat("%s tiene %d horas", "%s tiene %d horas", "Ana", 20), "Ana tiene 20 horas");
}

TEST(SafeFormat, UsesAMatchingTranslation) {
  EXPECT_EQ(safeFormat("%s has %d hours", "%s tiene %d horas", "Ana", 20), "Ana has 20 hours");
  // Width, precision and flags may differ: only the kinds must agree.
  EXPECT_EQ(safeFormat("%5.2f h (%-3d)", "%1.1f horas (%d)", 2.5, 7), " 2.50 h (7  )");
  EXPECT_EQ(safeFormat("%i", "%d", 3), "3");
}

TEST(SafeFormat, FallsBackToTheSpanishDefaultOnHostileTranslations) {
  const char* spanish = "No cabe %s en %s";
  const char* hostile[] = {
      "%s%s%n",            // writes to memory in printf
      "%d no cabe en %s",  // a number where a text was expected
      "Falta uno: %s",     // one placeholder lost
      "%s %s %s",          // one gained
      "Mal %",             // a lone percent sign at the end
      "%s en %q",          // an unknown conversion
      "%*s en %s",         // a width taken from the arguments
      "%s en %9999s",      // a width that would blow up the output
      "%s en %.1000s",
      "%p %s",
      "%s en %s%",
  };
  for (const char* t : hostile) {
    EXPECT_EQ(safeFormat(t, spanish, "Lengua",
                         "1\xBA"
                         "A"),
              "No cabe Lengua en 1\xBA"
              "A")
        << t;
    EXPECT_FALSE(formatsAgree(t, spanish)) << t;
  }
  EXPECT_FALSE(isSafeFormat("%n"));
  EXPECT_TRUE(isSafeFormat("100%% %s %5.1f"));
}

TEST(SafeFormat, WrongArgumentsNeverCrash) {
  // The code's own format disagrees with its arguments: each argument is
  // shown sensibly, a missing one shows nothing.
  EXPECT_EQ(safeFormat("%d|%s|%c|%f", "%d|%s|%c|%f", "txt", 12, 65, 1), "txt|12|A|1.000000");
  EXPECT_EQ(safeFormat("%s y %s", "%s y %s", "uno"), "uno y ");
  EXPECT_EQ(safeFormat("%d", "%d", 1.9), "1");
  EXPECT_EQ(safeFormat("%c", "%c", '\0'), "");
  EXPECT_EQ(safeFormat("%s", "%s", static_cast<const char*>(nullptr)), "");
  // A malformed default is shown as written.
  EXPECT_EQ(safeFormat("%s%n", "%s%n", "x"), "%s%n");
}

TEST(SafeFormat, OutputIsBounded) {
  const std::string huge(kMaxFormattedLength, 'x');
  EXPECT_EQ(safeFormat("%s%s", "%s%s", huge, huge).size(), kMaxFormattedLength);
  EXPECT_EQ(safeFormat("%999d", "%999d", 1).size(), 999u);
}

TEST(SafeFormat, CutsToACharBuffer) {
  char buffer[8];
  std::memset(buffer, '#', sizeof buffer);
  char guard = '#';
  EXPECT_EQ(safeFormat(buffer, sizeof buffer, "Hay %d errores", "Hay %d errores", 123), 7u);
  EXPECT_STREQ(buffer, "Hay 123");
  EXPECT_EQ(guard, '#');
  EXPECT_EQ(safeFormat(buffer, 1, "%s", "%s", "abc"), 0u);
  EXPECT_STREQ(buffer, "");
  const std::size_t none = 0;
  EXPECT_EQ(safeFormat(buffer, none, "%s", "%s", "abc"), 0u);
}

}  // namespace

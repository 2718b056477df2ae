/*
 * Gives each of the program's 41 windows its number and, in a table ordered by number, its kind
 * and builder. The constants in forms are the numbers; registry::windows holds one entry per
 * number in ascending order, and a compile-time check rejects the table when any entry is out of
 * place, so windowEntry can find a window by plain indexing. isWindowNumber and isPopUpWindow
 * answer for any integer, while windowEntry expects a number in range. A new window needs a new
 * constant, a raised windowCount and an entry at the end of the table.
 */
#pragma once

#include <array>
#include <cstddef>

namespace parta {

// The program's 41 windows, Form1 to Form41: the one list of their numbers.
// Every other file names a window by the constant below; the registry says
// what kind each is and what builds it.

namespace forms {
// Each number is the window's position in registry::windows plus one, so these values also index
// the table.
inline constexpr int mainWindow = 1;
inline constexpr int about = 2;
inline constexpr int grade7Menu = 3;
inline constexpr int grade8Menu = 4;
inline constexpr int wordConnectionChooser = 5;
inline constexpr int participialCommasRule = 6;
inline constexpr int linguisticsBranchesI = 7;
inline constexpr int linguisticsBranchesII = 8;
inline constexpr int wordConnectionI = 9;
inline constexpr int wordConnectionII = 10;
inline constexpr int wordConnectionIII = 11;
inline constexpr int wordConnectionRule = 12;
inline constexpr int participialCommas = 13;
inline constexpr int predicateKinds = 14;
inline constexpr int predicateKindsRule = 15;
inline constexpr int negation = 16;
inline constexpr int negationRule = 17;
inline constexpr int oneMemberSentences = 18;
inline constexpr int oneMemberSentencesRule = 19;
inline constexpr int praise = 20;
inline constexpr int passiveVowels = 21;
inline constexpr int passiveVowelsRule = 22;
inline constexpr int predicateDash = 23;
inline constexpr int predicateDashRule = 24;
inline constexpr int vocabulary7 = 25;
inline constexpr int vocabulary8 = 26;
inline constexpr int mainWindowHelp = 27;
inline constexpr int grade7MenuHelp = 28;
inline constexpr int grade8MenuHelp = 29;
inline constexpr int wordConnectionChooserHelp = 30;
inline constexpr int wordConnectionIHelp = 31;
inline constexpr int linguisticsBranchesHelp = 32;
inline constexpr int wordConnectionIIHelp = 33;
inline constexpr int wordConnectionIIIHelp = 34;
inline constexpr int participialCommasHelp = 35;
inline constexpr int predicateKindsHelp = 36;
inline constexpr int negationHelp = 37;
inline constexpr int oneMemberSentencesHelp = 38;
inline constexpr int passiveVowelsHelp = 39;
inline constexpr int predicateDashHelp = 40;
inline constexpr int vocabularyHelp = 41;
} // namespace forms

// A full-size window replaces another on screen; a pop-up window (About, a
// rule, the praise, a help) stands over the full-size one.
enum class WindowKind { FullSize, PopUp };

// What builds a window; windows of one topic share their builder.
enum class WindowBuilder {
    MainWindow,
    GradeMenu,
    WordConnectionChooser,
    WordConnection,
    LinguisticsBranches,
    ParticipialCommas,
    PredicateKinds,
    Negation,
    OneMemberSentences,
    PassiveVowels,
    PredicateDash,
    Vocabulary,
    Information, // About, the rules, the praise and the help windows
};

// One row of the table; number repeats the row's position, which inNumberOrder checks.
struct WindowEntry {
    int number;
    WindowKind kind;
    WindowBuilder builder;
};

// The table's size: a table given fewer entries fills the rest with entries numbered 0, which
// inNumberOrder rejects, and a table given more does not compile.
inline constexpr int windowCount = 41;

namespace registry {
using enum WindowKind;
using enum WindowBuilder;
using namespace forms;
// In the order of their numbers.
inline constexpr std::array<WindowEntry, windowCount> windows = {{
    {mainWindow, FullSize, MainWindow},
    {about, PopUp, Information},
    {grade7Menu, FullSize, GradeMenu},
    {grade8Menu, FullSize, GradeMenu},
    {wordConnectionChooser, FullSize, WordConnectionChooser},
    {participialCommasRule, PopUp, Information},
    {linguisticsBranchesI, FullSize, LinguisticsBranches},
    {linguisticsBranchesII, FullSize, LinguisticsBranches},
    {wordConnectionI, FullSize, WordConnection},
    {wordConnectionII, FullSize, WordConnection},
    {wordConnectionIII, FullSize, WordConnection},
    {wordConnectionRule, PopUp, Information},
    {participialCommas, FullSize, ParticipialCommas},
    {predicateKinds, FullSize, PredicateKinds},
    {predicateKindsRule, PopUp, Information},
    {negation, FullSize, Negation},
    {negationRule, PopUp, Information},
    {oneMemberSentences, FullSize, OneMemberSentences},
    {oneMemberSentencesRule, PopUp, Information},
    {praise, PopUp, Information},
    {passiveVowels, FullSize, PassiveVowels},
    {passiveVowelsRule, PopUp, Information},
    {predicateDash, FullSize, PredicateDash},
    {predicateDashRule, PopUp, Information},
    {vocabulary7, FullSize, Vocabulary},
    {vocabulary8, FullSize, Vocabulary},
    {mainWindowHelp, PopUp, Information},
    {grade7MenuHelp, PopUp, Information},
    {grade8MenuHelp, PopUp, Information},
    {wordConnectionChooserHelp, PopUp, Information},
    {wordConnectionIHelp, PopUp, Information},
    {linguisticsBranchesHelp, PopUp, Information},
    {wordConnectionIIHelp, PopUp, Information},
    {wordConnectionIIIHelp, PopUp, Information},
    {participialCommasHelp, PopUp, Information},
    {predicateKindsHelp, PopUp, Information},
    {negationHelp, PopUp, Information},
    {oneMemberSentencesHelp, PopUp, Information},
    {passiveVowelsHelp, PopUp, Information},
    {predicateDashHelp, PopUp, Information},
    {vocabularyHelp, PopUp, Information},
}};

// True only when entry i holds number i + 1; swapping two rows, repeating one or leaving one out
// puts some number in the wrong place.
constexpr bool inNumberOrder()
{
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (windows[i].number != static_cast<int>(i) + 1)
            return false;
    }
    return true;
}
// Checked at compile time, so a table out of order never builds.
static_assert(inNumberOrder(), "the registry lists Form1 to Form41 in order, each once");
} // namespace registry

constexpr bool isWindowNumber(int number)
{
    // 1 to 41 inclusive: 0 and 42 are false.
    return number >= 1 && number <= windowCount;
}

// The entry of window Form<number>; the number must be one of 1 to 41.
constexpr const WindowEntry &windowEntry(int number)
{
    // Form20, the praise, is windows[19]; no range check is made here.
    return registry::windows[static_cast<std::size_t>(number - 1)];
}

constexpr bool isPopUpWindow(int number)
{
    // The range test runs first, so any integer may be asked: 0 or 42 gives false without indexing
    // the table.
    return isWindowNumber(number) && windowEntry(number).kind == WindowKind::PopUp;
}

} // namespace parta

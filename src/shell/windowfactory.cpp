/*
 * Builds a window from its number: the number is checked against the window registry, the registry
 * entry's builder kind picks one of thirteen builder functions, and that function gets the
 * navigation, plus the number where the builder takes it. The result comes back as a unique_ptr,
 * so the caller owns the window.
 */
#include "windowfactory.h"

#include "core/windowregistry.h"
#include "exercises/linguisticsbranches.h"
#include "exercises/negation.h"
#include "exercises/onemembersentences.h"
#include "exercises/participialcommas.h"
#include "exercises/passivevowels.h"
#include "exercises/predicatedash.h"
#include "exercises/predicatekinds.h"
#include "exercises/vocabulary.h"
#include "exercises/wordconnection.h"
#include "grademenu.h"
#include "information/informationwindow.h"
#include "mainwindow.h"

#include <QWidget>

namespace parta {

std::unique_ptr<QWidget> createWindow(int number, Navigation &navigation)
{
    // A number with no registry entry stops the program through qFatal instead of yielding null,
    // so callers must keep to 1..windowCount themselves.
    if (!isWindowNumber(number))
        qFatal("No window Form%d: the program has Form1 to Form%d", number, windowCount);
    switch (windowEntry(number).builder) {
    case WindowBuilder::MainWindow:
        return createMainWindow(navigation);
    case WindowBuilder::GradeMenu:
        return createGradeMenu(number, navigation);
    case WindowBuilder::WordConnectionChooser:
        return createWordConnectionChooser(navigation);
    case WindowBuilder::WordConnection:
        return createWordConnectionWindow(number, navigation);
    case WindowBuilder::LinguisticsBranches:
        return createLinguisticsBranchesWindow(number, navigation);
    case WindowBuilder::ParticipialCommas:
        return createParticipialCommasWindow(navigation);
    case WindowBuilder::PredicateKinds:
        return createPredicateKindsWindow(navigation);
    case WindowBuilder::Negation:
        return createNegationWindow(navigation);
    case WindowBuilder::OneMemberSentences:
        return createOneMemberSentencesWindow(navigation);
    case WindowBuilder::PassiveVowels:
        return createPassiveVowelsWindow(navigation);
    case WindowBuilder::PredicateDash:
        return createPredicateDashWindow(navigation);
    case WindowBuilder::Vocabulary:
        return createVocabularyWindow(number, navigation);
    case WindowBuilder::Information:
        return createInformationWindow(number, navigation);
    }
    // Reached only when the registry holds a builder kind that no case above names; qFatal does
    // not return, so no return statement is needed after it.
    qFatal("Form%d has no builder in the window registry", number);
}

} // namespace parta

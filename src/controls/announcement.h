#pragma once

class QString;
class QWidget;

namespace parta {

// Has a screen reader say a message that no change of the focus or of a name
// carries, on behalf of the control the pupil has just used.
void announce(QWidget *source, const QString &message);

} // namespace parta

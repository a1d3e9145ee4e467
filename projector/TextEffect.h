#pragma once

#include <QString>

// The text-effect style: one stored word that says which shadow and which
// outline projected text gets. A shadow word is "None", "LeftMin",
// "LeftMed", "LeftMax", "RightMin", "RightMed" or "RightMax"; an outline word
// is "None", "Min", "Med1", "Med2" or "Max". The setup files and the verse
// display options keep the joined form; the windows and the drawing split it.

// "None", the shadow word alone, "Outline" + outline word, or "Both" + the
// shadow word + the outline word.
QString JoinTextEffect(const QString& shadow, const QString& outline);

// The two words of a stored style. Older files kept one level only ("True",
// "Right", "Both", "BothRight", "Outline"); those read as the middle levels.
// Anything else that is not understood reads as no effect.
void SplitTextEffect(const QString& style, QString& shadow, QString& outline);

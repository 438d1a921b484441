#pragma once

class TutorialController;

namespace Content::Ui
{

/// The first level's steering lesson: a canvas over the whole window holding the `TutorialController`, three
/// instruction panels (hold left, hold right, hold and slide) and the hand that shows where to touch. The hand is a
/// cream pointing hand with an ink outline over a pulsing ring, whose fingertip is its pivot; its animator taps in
/// real time, since the lesson holds the game's time at 0.

/// Writes the hand's pictures and its animator.
void MakeTutorialPictures();

/// The lesson's timing, places and fixed steering, as the first level ships them.
void TuneTutorial(TutorialController& tutorial);

/// Makes the lesson's canvas in the active scene. Needs the pictures.
TutorialController& MakeTutorialCanvas();

} // namespace Content::Ui

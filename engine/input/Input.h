#pragma once

#include "engine/core/Maths.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

/// One finger on the screen, in pixels from the bottom left.
struct Touch
{
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

/// The keys that the game and its tools read.
enum class Key : std::uint8_t
{
    None,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    // The letters, in order, for development keys.
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count,
};

/// What the player touched and pressed this frame. The device feeds it at the start of the frame; a finger
/// that went up last frame is gone this frame. A finger that went down and slid in the same frame begins where
/// it went down and moves in the next frame; one that went down and up in the same frame ends alone.
class Input
{
public:
    static const std::vector<Touch>& Touches();
    static int TouchCount();
    static const Touch* GetTouch(int index);

    static bool GetKey(Key key);     ///< Held down.
    static bool GetKeyDown(Key key); ///< Pressed this frame.
    static bool GetKeyUp(Key key);   ///< Released this frame.

    /// Text typed this frame, in UTF-8.
    static const std::string& TypedText();

    // Fed by the device, in this order each frame.
    static void BeginFrame();
    static void FingerDown(int fingerId, Vector2 position);
    static void FingerMoved(int fingerId, Vector2 position);
    static void FingerUp(int fingerId, Vector2 position, bool canceled = false);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void AddTypedText(const std::string& text);
    /// Lets go of every finger and key, as on a pause.
    static void ReleaseAll();
};

} // namespace Engine

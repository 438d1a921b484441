/*
 * Keeps one shared record of touches, keys and typed text, written by the event methods and read
 * through the getters. BeginFrame must come before a frame's events: it clears what lasts a single
 * frame and replays the slides held back from the frame before. A finger that lifts stays listed
 * as ended or canceled until the next BeginFrame, so that readers can see it go.
 */
#include "engine/input/Input.h"

#include "engine/core/PerRun.h"

#include <algorithm>
#include <array>

namespace Engine
{

namespace
{
constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

struct InputState
{
    std::vector<Touch> touches;
    /// Where fingers that went down this frame have slid to since, told as moves at the next frame.
    std::vector<Touch> heldMoves;
    // `held` lasts from press to release, while `down` and `up` last until the next BeginFrame. A
    // quick tap within a frame sets both of those and leaves `held` false.
    std::array<bool, KeyCount> held{};
    std::array<bool, KeyCount> down{};
    std::array<bool, KeyCount> up{};
    std::string typed;
};

PerRun<InputState> sInput;

std::size_t Index(Key key)
{
    return static_cast<std::size_t>(key);
}

void DropHeldMove(int fingerId)
{
    std::erase_if(sInput->heldMoves, [fingerId](const Touch& move) { return move.fingerId == fingerId; });
}

// Adds up the moves of a frame: from 10 to 14 to 20 gives a delta of 4 + 6 = 10. A press keeps its
// Began phase.
void MoveTouch(Touch& touch, Vector2 position)
{
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    if (touch.phase != TouchPhase::Began)
        touch.phase = TouchPhase::Moved;
}

// The pointer holds only until `touches` next grows or shrinks.
Touch* FindTouch(int fingerId)
{
    auto& touches = sInput->touches;
    const auto found = std::find_if(touches.begin(), touches.end(),
                                    [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found == touches.end() ? nullptr : &*found;
}
} // namespace

const std::vector<Touch>& Input::Touches()
{
    return sInput->touches;
}

int Input::TouchCount()
{
    return static_cast<int>(sInput->touches.size());
}

// `index` is a place in this frame's list, not a finger id; out of range gives null.
const Touch* Input::GetTouch(int index)
{
    const auto& touches = sInput->touches;
    return index >= 0 && index < static_cast<int>(touches.size()) ? &touches[static_cast<std::size_t>(index)] : nullptr;
}

bool Input::GetKey(Key key)
{
    return sInput->held[Index(key)];
}

bool Input::GetKeyDown(Key key)
{
    return sInput->down[Index(key)];
}

bool Input::GetKeyUp(Key key)
{
    return sInput->up[Index(key)];
}

const std::string& Input::TypedText()
{
    return sInput->typed;
}

void Input::BeginFrame()
{
    auto& state = *sInput;
    std::erase_if(state.touches, [](const Touch& touch)
                  { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; });
    // Has to precede the replay below: MoveTouch would leave a touch at Began. A finger that
    // landed at 100 and slid to 130 now becomes Moved, with a delta of 30.
    for (Touch& touch : state.touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
    for (const Touch& move : state.heldMoves)
        if (Touch* touch = FindTouch(move.fingerId))
            MoveTouch(*touch, move.position);
    state.heldMoves.clear();
    state.down.fill(false);
    state.up.fill(false);
    state.typed.clear();
}

void Input::FingerDown(int fingerId, Vector2 position)
{
    DropHeldMove(fingerId);
    // A finger still listed restarts its own entry, so no id appears twice.
    if (Touch* existing = FindTouch(fingerId))
    {
        existing->phase = TouchPhase::Began;
        existing->position = position;
        return;
    }
    sInput->touches.push_back({fingerId, position, {0, 0}, TouchPhase::Began});
}

void Input::FingerMoved(int fingerId, Vector2 position)
{
    Touch* touch = FindTouch(fingerId);
    if (!touch)
        return;
    // A finger that lands and slides within one frame is a press where it landed, then a move: a slow frame
    // must not put the press at the end of the slide.
    if (touch->phase == TouchPhase::Began)
    {
        // Only the latest slide is kept for each finger; its delta is worked out on replay.
        DropHeldMove(fingerId);
        sInput->heldMoves.push_back({fingerId, position, {0, 0}, TouchPhase::Moved});
        return;
    }
    MoveTouch(*touch, position);
}

void Input::FingerUp(int fingerId, Vector2 position, bool canceled)
{
    Touch* touch = FindTouch(fingerId);
    if (!touch)
        return;
    // The lift supersedes the held slide: down at 100, slid to 130, up at 135 ends at 135 with a
    // delta of 35.
    DropHeldMove(fingerId);
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

void Input::KeyDown(Key key)
{
    auto& state = *sInput;
    // Key repeats arrive while the key is held, and must not count as new presses.
    if (!state.held[Index(key)])
        state.down[Index(key)] = true;
    state.held[Index(key)] = true;
}

void Input::KeyUp(Key key)
{
    auto& state = *sInput;
    if (state.held[Index(key)])
        state.up[Index(key)] = true;
    state.held[Index(key)] = false;
}

void Input::AddTypedText(const std::string& text)
{
    sInput->typed += text;
}

// Touches stay listed as canceled until the next BeginFrame. A KeyUp that arrives later finds its
// key no longer held and reports no second release.
void Input::ReleaseAll()
{
    auto& state = *sInput;
    for (Touch& touch : state.touches)
        touch.phase = TouchPhase::Canceled;
    state.heldMoves.clear();
    for (std::size_t key = 0; key < KeyCount; ++key)
        if (state.held[key])
            state.up[key] = true;
    state.held.fill(false);
}

} // namespace Engine

#pragma once

#include <cstdint>
#include <string>

/// The kinds of trick that the ride can score.
enum class trickType : std::int32_t // NOLINT(readability-identifier-naming)
{
    dodgeSmall = 0,
    dodgeBig = 1,
    dodgeFixed = 2,
    dodgePasserBy = 3,
    interlane = 4,
    extremeAngle = 5,
    highSpeed = 6,
};

/// One trick as a detector reports it to the score keeper. An instant trick is reported once per occurrence and
/// `score` is its points; a continuous one is reported every frame while it lasts and `score` is points per second.
class ITrick
{
public:
    virtual ~ITrick() = default;

    virtual trickType type() const = 0;           // NOLINT(readability-identifier-naming)
    virtual float score() const = 0;              // NOLINT(readability-identifier-naming)
    virtual const std::string& label() const = 0; // NOLINT(readability-identifier-naming)
    virtual bool isInstant() const = 0;           // NOLINT(readability-identifier-naming)
};

/// The common body of the seven tricks: the points and label that its detector gives it, with a fixed type and kind.
template <trickType Type, bool Instant>
class FixedTrick : public ITrick
{
public:
    FixedTrick(float score, std::string label) : trickScore(score), trickLabel(std::move(label)) {}

    trickType type() const override { return Type; }
    float score() const override { return trickScore; }
    const std::string& label() const override { return trickLabel; }
    bool isInstant() const override { return Instant; }

private:
    float trickScore;
    std::string trickLabel;
};

class TrickDodgeSmall : public FixedTrick<trickType::dodgeSmall, true>
{
public:
    static constexpr const char* Label = "Dodge Small";
    explicit TrickDodgeSmall(float score, std::string label = Label) : FixedTrick(score, std::move(label)) {}
};

class TrickDodgeBig : public FixedTrick<trickType::dodgeBig, true>
{
public:
    static constexpr const char* Label = "  技巧  ";
    explicit TrickDodgeBig(float score, std::string label = Label) : FixedTrick(score, std::move(label)) {}
};

class TrickDodgeFixed : public FixedTrick<trickType::dodgeFixed, true>
{
public:
    static constexpr const char* Label = "  侥幸 ";
    explicit TrickDodgeFixed(float score, std::string label = Label) : FixedTrick(score, std::move(label)) {}
};

class TrickDodgePasserBy : public FixedTrick<trickType::dodgePasserBy, true>
{
public:
    static constexpr const char* Label = "  惊吓 ";
    explicit TrickDodgePasserBy(float score, std::string label = Label) : FixedTrick(score, std::move(label)) {}
};

/// Riding between two vehicles; points per second.
class TrickInterlane : public FixedTrick<trickType::interlane, false>
{
public:
    static constexpr const char* Label = "Between Lanes";
    explicit TrickInterlane(float score, std::string label = Label) : FixedTrick(score, std::move(label)) {}
};

class TrickExtremeAngle : public FixedTrick<trickType::extremeAngle, true>
{
public:
    static constexpr const char* Label = "倾斜角度 ";
    explicit TrickExtremeAngle(float score, std::string label = Label) : FixedTrick(score, std::move(label)) {}
};

/// Riding above the high speed; points per second.
class TrickHighSpeed : public FixedTrick<trickType::highSpeed, false>
{
public:
    static constexpr const char* Label = "最高速 ";
    explicit TrickHighSpeed(float score, std::string label = Label) : FixedTrick(score, std::move(label)) {}
};

#pragma once

#include <string>

namespace Partners
{

/// The device's two-button dialog. It answers with a message to a named scene object's named method: "1"
/// for the first (positive) button, "2" for the second (negative) one, "0" when dismissed.
class NativeDialog
{
public:
    static constexpr const char* templatePath = "templates/sdk/NativeDialog";

    virtual ~NativeDialog() = default;

    virtual void ShowDialogPopup(const std::string& title, const std::string& message, const std::string& yes,
                                 const std::string& no, const std::string& objectName,
                                 const std::string& methodName) = 0;
};

/// Sends a dialog's answer to the object of that name (in any loaded scene) by calling its method by name
/// with the answer text; gives whether some component took it.
bool SendDialogAnswer(const std::string& objectName, const std::string& methodName, const std::string& answer);

/// The dialog of the desktop build, drawn by our own UI from the template at `templatePath`.
class DrawnNativeDialog final : public NativeDialog
{
public:
    void ShowDialogPopup(const std::string& title, const std::string& message, const std::string& yes,
                         const std::string& no, const std::string& objectName, const std::string& methodName) override;
};

} // namespace Partners

#pragma once

#include "ui/clans/ClanNameInput.h"
#include "ui/clans/ClanSubScreen.h"
#include "ui/widgets/LabelledButtons.h"

#include <memory>
#include <optional>

namespace ostrevan {

class GpuVectorText;

/// Asks for the nickname that the other players of a guild see, stores it with the service, and goes on to the
/// guild selection.
class ClanNameScreen : public ClanSubScreen {
public:
    explicit ClanNameScreen(ClanScreen& host);
    void dispose() override;

private:
    void build() override;
    void onOkay();

    std::shared_ptr<GpuVectorText> _description;
    std::shared_ptr<GpuVectorText> _errorTextField;
    std::optional<ClanNameInput> _classicInputTextField;
    std::shared_ptr<ShortButton> _okButton;
    ClanRequest _request;
};

}  // namespace ostrevan

/*
 * Holds an account's identity and contact data as a model whose fields are named in `schema`. Most
 * fields are optional, so a value that was never given can be told from an empty text. A field
 * added here must also be added to the schema in order to be part of it.
 */
#pragma once

#include "core/model/Model.h"

namespace ostrevan {

/// The player's credentials for server actions.
class Account : public Model {
public:
    static constexpr std::string_view TYPE_IOS = "ios";
    static constexpr std::string_view TYPE_ANDROID = "android";
    static constexpr std::string_view TYPE_PC = "pc";

    // A plain number that marks a missing id with `UNSET` instead of an empty optional.
    double id = UNSET;
    std::optional<std::string> networkId;
    std::optional<std::string> networkName;
    std::optional<std::string> clientType;
    std::optional<std::string> privateKey;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> ip;
    std::optional<std::string> country;
    std::optional<std::string> gender;
    std::optional<std::string> created;
    std::optional<std::string> tag;

    const ModelSchema& schema() const override;

    /// Ties the account to a social network, unless it already is.
    void addNetworkInformation(const std::string& newNetworkId, const std::string& newNetworkName,
                               const std::string& newName, const std::string& newEmail, const std::string& newGender);
};

}  // namespace ostrevan

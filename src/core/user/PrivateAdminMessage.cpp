/*
 * Describes a message's two fields to the model layer, after those of the base model, and decodes
 * the text only when asked.
 */
#include "core/user/PrivateAdminMessage.h"

#include "platform/io/Digests.h"

namespace ostrevan {

const ModelSchema& PrivateAdminMessage::schema() const {
    static const ModelSchema schema("PrivateAdminMessage", Model::schema(),
                                    {
                                        field<&PrivateAdminMessage::text>("text"),
                                        field<&PrivateAdminMessage::timestamp>("timestamp"),
                                    });
    return schema;
}

std::string PrivateAdminMessage::decodeText() const {
    // A missing text and one that fails to decode both give an empty string.
    return base64Decode(text.value_or("")).value_or("");
}

}  // namespace ostrevan

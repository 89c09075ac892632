/*
 * Adds the kind and index to the update's text, and recognises cam hints by their dynamic type.
 */
#include "app/programs/TzCamUpdate.h"

void TzCamUpdate::Sprint(std::string& text) const
{
    TzUpdate::Sprint(text);
    text += ", kind = " + std::to_string(kind) + ", index = " + std::to_string(index);
}

const TzCamUpdate* TzCamUpdate::Of(const platform::Message* message)
{
    return dynamic_cast<const TzCamUpdate*>(message);
}

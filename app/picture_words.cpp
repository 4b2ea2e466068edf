/*
 * Catalogue words for a listed asset key, else "a picture", or empty for an empty key.
 */
#include "app/picture_words.h"

#include "ui/picture_catalogue.h"

namespace zorvane::app {

std::string pictureWords(std::string_view assetKey) {
  if (const ui::CataloguePicture* picture = ui::cataloguePicture(assetKey))
    return std::string(picture->words);
  return assetKey.empty() ? std::string() : "a picture";
}

}  // namespace zorvane::app

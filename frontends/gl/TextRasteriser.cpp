// TextRasteriser: texts drawn in white by the front end's fonts.

#include "frontends/gl/TextRasteriser.h"

#include "frontends/gl/TextWrap.h"

namespace desktop {

std::string TextRasteriser::Fitted(const std::string& utf8, int pixelSize, bool bold,
                                   int maxWidth) {
    return TextWrap::Lines(utf8, maxWidth, [&](const std::string& line) {
        return LineWidth(line, utf8, pixelSize, bold);
    });
}

}  // namespace desktop

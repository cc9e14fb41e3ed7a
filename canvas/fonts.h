#ifndef FONTS_H
#define FONTS_H

// Maps the page fonts "Blue Highway" and "Monaco" to open fonts when they are not installed.
void installFontFallbacks();

#endif // FONTS_H

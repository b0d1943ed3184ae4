// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// `quillane --from-image PICTURE [--json]`: the picture's colours and the composition they
// propose, printed on the standard output without any window or display (the picture is
// read on Qt's offscreen platform, so that an SVG can be drawn). A picture that cannot be
// used gives one French line on the standard error and exit code 1.
int PrintPictureColours(int argc, char* argv[], const QString& picture, bool json);

// What the command prints for a picture, or the fault line, and the exit code.
struct PictureCommandOutput {
    int exitCode;
    QString output; // for the standard output when the code is 0, else the standard error
};
PictureCommandOutput PictureColoursOutput(const QString& picture, bool json);

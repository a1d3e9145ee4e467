#include "platform/FileDialogPreview.h"

FileDialogPreview::~FileDialogPreview() = default;

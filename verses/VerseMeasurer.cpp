/*
 * Chooses who measures text for the verse wrap: the measurer given to Set, or else one shared
 * projector measurer that lives until the program ends.
 */
#include "verses/VerseMeasurer.h"

#include "live/LiveOutput.h"
#include "projector/ImageSurface.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"

namespace {

// Returns the pointer by reference so that Set can replace it; the measurer is not owned.
VerseMeasurer*& Installed() {
    static VerseMeasurer* measurer = nullptr;
    return measurer;
}

} // namespace

VerseMeasurer::~VerseMeasurer() = default;

VerseMeasurer& VerseMeasurer::Current() {
    static ProjectorVerseMeasurer projector;
    return Installed() ? *Installed() : projector;
}

void VerseMeasurer::Set(VerseMeasurer* measurer) {
    Installed() = measurer;
}

int ProjectorVerseMeasurer::ScaleWidth() const {
    if (clsProjector* projector = clsProjector::ExistingInstance()) {
        if (const int width = LiveOutput::Of(*projector).ProjectedWidth(); width > 0)
            return width;
    }
    // A setting of 1024 is used as it is; 0 or less gives 800.
    const qint32 setting = clsOptions::Instance().Misc.ProjectorWidth;
    return setting > 0 ? setting : 800;
}

ProjectorVerseMeasurer::ProjectorVerseMeasurer()
    : m_image(1, 1, QImage::Format_ARGB32_Premultiplied),
      m_surface(std::make_unique<ImageSurface>(m_image)) {}

// Defined here because unique_ptr needs the complete ImageSurface to delete it.
ProjectorVerseMeasurer::~ProjectorVerseMeasurer() = default;

void ProjectorVerseMeasurer::SetFont(const QFont& font) {
    m_surface->SetFont(font);
}

int ProjectorVerseMeasurer::TextWidth(const QString& text) const {
    return m_surface->TextWidth(text);
}

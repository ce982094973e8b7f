// World text localization: the mesh's anchor is its alignment.
#include "localization/LocalizedTextMesh.h"

#include "platform/render/TextMesh.h"

namespace Varnel::Dorvalo::Localization {

void LocalizedTextMesh::SetText(const std::string& text) { mTextMesh->text = text; }
void LocalizedTextMesh::SetAlignment(engine::TextAnchor alignment) { mTextMesh->anchor = alignment; }
engine::TextAnchor LocalizedTextMesh::GetAlignment() const { return mTextMesh->anchor; }

}  // namespace Varnel::Dorvalo::Localization

// The walk over gumbo's node tree shared by selection and text extraction. It keeps its own stack, so
// that a deeply nested page cannot exhaust the call stack.
#pragma once

#include <QString>

#include <gumbo.h>

#include <vector>

namespace platform::html::detail {

inline bool isElement(const GumboNode *node)
{
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

inline bool isText(const GumboNode *node)
{
    return node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE ||
           node->type == GUMBO_NODE_CDATA;
}

inline const GumboVector *childrenOf(const GumboNode *node)
{
    if (node->type == GUMBO_NODE_DOCUMENT)
        return &node->v.document.children;
    return isElement(node) ? &node->v.element.children : nullptr;
}

inline const GumboNode *nodeAt(const GumboVector &nodes, unsigned int index)
{
    return static_cast<const GumboNode *>(nodes.data[index]);
}

// The lower-case name of an element; gumbo names only the tags it knows, so others come from the source.
inline QString tagNameOf(const GumboNode *element)
{
    const GumboElement &e = element->v.element;
    if (e.tag != GUMBO_TAG_UNKNOWN)
        return QString::fromLatin1(gumbo_normalized_tagname(e.tag));
    GumboStringPiece name = e.original_tag;
    if (name.data == nullptr || name.length < 2)
        return {};
    gumbo_tag_from_original_text(&name);
    return QString::fromUtf8(name.data, static_cast<qsizetype>(name.length)).toLower();
}

enum class Walk { Enter, Skip, Stop };

// Visits every node below scope in document order; visit(node) says whether to enter its children,
// pass over them, or end the walk.
template <typename Visit> void walkBelow(const GumboNode *scope, Visit &&visit)
{
    struct Level {
        const GumboVector *nodes;
        unsigned int next;
    };
    const GumboVector *top = childrenOf(scope);
    if (top == nullptr)
        return;
    std::vector<Level> stack;
    stack.reserve(32);
    stack.push_back({top, 0});
    while (!stack.empty()) {
        Level &level = stack.back();
        if (level.next == level.nodes->length) {
            stack.pop_back();
            continue;
        }
        const GumboNode *node = nodeAt(*level.nodes, level.next++);
        switch (visit(node)) {
        case Walk::Stop:
            return;
        case Walk::Skip:
            break;
        case Walk::Enter:
            if (const GumboVector *children = childrenOf(node); children != nullptr && children->length > 0)
                stack.push_back({children, 0});
            break;
        }
    }
}

} // namespace platform::html::detail

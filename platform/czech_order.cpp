#include "platform/czech_order.h"

#include "platform/qt_text.h"

#include <algorithm>
#include <numeric>

namespace zv {

const QCollator &czechCollator()
{
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Czech, QLocale::Czechia)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

std::vector<std::size_t> czechOrder(const std::vector<std::string> &texts)
{
    // One sort key per text: a comparison of keys is a comparison of bytes, where comparing through
    // the collator would weigh every pair of texts again.
    const QCollator &collator = czechCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const std::string &text : texts)
        keys.push_back(collator.sortKey(toQString(text)));
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int c = keys[a].compare(keys[b]);
        if (c != 0) return c < 0;
        return texts[a] < texts[b];
    });
    return order;
}

} // namespace zv

#include "foodbase/HugePageAllocator.h"

#include <QTest>

#include <cstdint>
#include <numeric>
#include <vector>

class TestHugePageAllocator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void largeArraysStartOnAHugePage();
};

void TestHugePageAllocator::largeArraysStartOnAHugePage()
{
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    // The complete table's cells, then a copy, then an array too small for a huge page.
    std::vector<quint64, HugePageAllocator<quint64>> cells(2643 * 65);
    std::iota(cells.begin(), cells.end(), 0);
    const std::vector<quint64, HugePageAllocator<quint64>> copy = cells;
    const std::vector<quint64, HugePageAllocator<quint64>> small(1000, 7);

    QCOMPARE(reinterpret_cast<std::uintptr_t>(cells.data()) % kHugePage, 0u);
    QCOMPARE(reinterpret_cast<std::uintptr_t>(copy.data()) % kHugePage, 0u);
    QCOMPARE(copy.back(), quint64(2643 * 65 - 1));
    QCOMPARE(small.back(), quint64(7));
}

QTEST_GUILESS_MAIN(TestHugePageAllocator)
#include "TestHugePageAllocator.moc"

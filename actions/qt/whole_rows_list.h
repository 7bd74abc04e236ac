#pragma once
// A list whose rows are all as high as one another and whose view always
// ends at a row's lower edge: whatever height the layout gives it, the last
// visible row shows whole. The lines left over below the last row are an
// empty strip of the list's background; scrolling still reaches every row.
#include <QListWidget>

namespace orvo {

class WholeRowsList : public QListWidget {
    Q_OBJECT
public:
    explicit WholeRowsList(QWidget* parent = nullptr);

    int rowHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void changeEvent(QEvent* event) override;

private:
    void fitWholeRows();
};

}  // namespace orvo

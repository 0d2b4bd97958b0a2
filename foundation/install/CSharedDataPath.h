#pragma once

#include <QString>

// The folder shared by every job of the user: base + "/" + maker + "/" + product.
class CSharedDataPath {
public:
    CSharedDataPath(QString maker, QString product)
        : m_maker(std::move(maker)), m_product(std::move(product)) {}

    // `base` unchanged when the product name is empty.
    QString GetRelativePath(const QString& base) const;
    // GetRelativePath of the user's data folder ($XDG_DATA_HOME, by default
    // ~/.local/share).
    QString GetFullPath() const;

private:
    QString m_maker;
    QString m_product;
};

// The process-wide one: maker "Kestrane", product "Anulex".
const CSharedDataPath& SharedDataPath();

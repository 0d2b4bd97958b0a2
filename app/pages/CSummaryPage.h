#pragma once

#include "app/pages/CSPage.h"

class CSummaryPage : public CSPage {
    Q_OBJECT
public:
    explicit CSummaryPage(CSSheet& sheet);
    bool DoDataExchange(bool store) override;
};

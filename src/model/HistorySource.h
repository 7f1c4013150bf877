#pragma once

class ZOLTHistory;

// Supplies the undo history to the controls below it; may answer null.
class HistorySource
{
public:
    virtual ~HistorySource() = default;
    virtual ZOLTHistory* getHistory() = 0;
};

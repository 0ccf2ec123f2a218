#pragma once

#include "shell/InstructionPage.h"

// Instructions for a test by topic, naming the chosen topic.
class Ctrl_bytopic : public InstructionPage {
    Q_OBJECT
public:
    explicit Ctrl_bytopic(QWidget* parent = nullptr);
    void setsubject(const QString& topic_name);
    QString subject() const;

private:
    QLabel* subject_;
};

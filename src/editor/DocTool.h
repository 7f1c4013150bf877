#pragma once

#include <JuceHeader.h>

class Product;

// The help database, keyed by component identifier. It holds no entries yet, so every lookup is empty.
class DocTool : public juce::DeletedAtShutdown
{
public:
    DocTool() = default;
    ~DocTool() override;

    // The entry's title; empty when there is no entry.
    juce::String getTitle(const juce::String& key);

    // The product whose data folder holds the product's own entries.
    void setProduct(Product* newProduct);
    Product* getProduct() const;

    JUCE_DECLARE_SINGLETON(DocTool, false)

private:
    juce::WeakReference<Product> product;
};

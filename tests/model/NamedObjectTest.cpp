/*
 * Tests objects with a name, the label that shows and edits that name, and two helpers for
 * editors: property sections and the lookup of a parameter group. Text typed into the label goes
 * to the object at once, while a rename comes back to the label as a change message. Such messages
 * are delivered later, so a test has to dispatch them before it checks the label or the count.
 */
#include <JuceHeader.h>
#include <gtest/gtest.h>

#include "NamableObjectLabel.h"
#include "ParameterGroup.h"
#include "PropertySource.h"
#include "SimpleNamableObject.h"
#include "support/ChangeCounter.h"

namespace
{
class Named : public SimpleNamableObject
{
public:
    using SimpleNamableObject::setName;
    // Raises the inherited flag directly; the label takes it back when it opens its editor.
    void requestNameEdit() { nameEditRequested = true; }
};

// Types a text into the label's editor and commits it, as the user does.
void typeInto(juce::Label& label, const juce::String& text)
{
    label.showEditor();
    // The editor exists only between showEditor() and hideEditor(), so it has to be fetched here.
    auto* editor = label.getCurrentTextEditor();
    // A failure leaves only this helper; the calling test goes on.
    ASSERT_NE(editor, nullptr);
    editor->setText(text, false);
    // false keeps the typed text; true would throw it away.
    label.hideEditor(false);
}
} // namespace

TEST(SimpleNamableObject, RenamingToTheSameNameNotifiesOnlyWhenForced)
{
    Named o;
    ChangeCounter changes(o);
    o.setName("a");
    EXPECT_EQ(changes.deliver(), 1);
    // The same name again sends nothing, so the running total stays at 1. Forcing it makes 2, and
    // the empty name, which is allowed, makes 3.
    o.setName("a");
    EXPECT_EQ(changes.deliver(), 1);
    o.setName("a", true);
    EXPECT_EQ(changes.deliver(), 2);
    o.setName("");
    EXPECT_EQ(o.getName(), "");
    EXPECT_EQ(changes.deliver(), 3);
}

TEST(SimpleNamableObject, ReadOnlyAlwaysNotifies)
{
    Named o;
    ChangeCounter changes(o);
    o.setNameReadOnly(true);
    EXPECT_EQ(changes.deliver(), 1);
    // Unlike a rename, setting the state it already has sends a message again, so the total rises
    // to 2.
    o.setNameReadOnly(true);
    EXPECT_EQ(changes.deliver(), 2);
    EXPECT_TRUE(o.isNameReadOnly());
}

TEST(NamableObjectLabel, ShowsTheNameAndIsEditableByDoubleClickUnlessReadOnly)
{
    Named o;
    o.setName("first");
    NamableObjectLabel label(&o);
    EXPECT_EQ(label.getName(), "name");
    EXPECT_EQ(label.getText(), "first");
    EXPECT_TRUE(label.isEditableOnDoubleClick());
    EXPECT_FALSE(label.isEditableOnSingleClick());
    EXPECT_FALSE(label.doesLossOfFocusDiscardChanges());

    o.setNameReadOnly(true);
    // The label learns of the read-only state through the change message and would still be
    // editable without this dispatch.
    o.dispatchPendingMessages();
    EXPECT_FALSE(label.isEditableOnDoubleClick());
    o.setNameReadOnly(false);
    o.dispatchPendingMessages();
    EXPECT_TRUE(label.isEditableOnDoubleClick());
}

TEST(NamableObjectLabel, TypedTextRenamesAndRenamesReachTheLabel)
{
    Named o;
    o.setName("first");
    NamableObjectLabel label(&o);
    ChangeCounter changes(o);

    typeInto(label, "second");
    EXPECT_EQ(o.getName(), "second");
    EXPECT_EQ(changes.deliver(), 1); // the label's own callback makes no second rename

    // The opposite direction: the label shows the new name only after the message has been
    // delivered.
    o.setName("third");
    o.dispatchPendingMessages();
    EXPECT_EQ(label.getText(), "third");
}

TEST(NamableObjectLabel, OutlivingItsObjectIsHarmless)
{
    auto o = std::make_unique<Named>();
    o->setName("gone");
    NamableObjectLabel label(o.get());
    // The label must not keep a dangling pointer: it reports null from now on, and typed text
    // stays in the label without being passed to an object.
    o.reset();

    EXPECT_EQ(label.getObject(), nullptr);
    typeInto(label, "edited after death");
    EXPECT_EQ(label.getText(), "edited after death");
}

TEST(NamableObjectLabel, OpensItsEditorWhenAnEditWasRequested)
{
    Named o;
    o.requestNameEdit();
    juce::Component parent;
    parent.setSize(100, 20);
    NamableObjectLabel label(&o);
    label.setBounds(0, 0, 100, 20);
    // Added while still hidden, so that setVisible(true) below is the moment at which the label
    // acts on the request made before it existed.
    parent.addChildComponent(label);
    label.setVisible(true);
    EXPECT_TRUE(label.isBeingEdited());
    // Opening the editor uses the request up, so showing the label again would not start another
    // edit.
    EXPECT_FALSE(o.isNameEditRequested());
}

TEST(PropertySource, EmptySectionAddsNothing)
{
    juce::PropertyPanel panel;
    PropertySource source;
    source.addPropertiesToPanel(panel);
    // A source without components must not leave an empty section behind either.
    EXPECT_TRUE(panel.isEmpty());
    EXPECT_EQ(panel.getSectionNames().size(), 0);
}

TEST(PropertySource, SectionComponentsAreShapedAndAddedOpenAtTheEnd)
{
    struct Source : PropertySource
    {
        juce::String getPropertySectionName() override { return "mine"; }
        juce::Array<juce::PropertyComponent*> getPropertyComponents() override
        {
            // The panel takes ownership of the component, so this pointer is borrowed and valid
            // only while the panel holds it.
            made = new juce::BooleanPropertyComponent(value, "a", "on");
            return { made };
        }
        juce::Value value;
        juce::PropertyComponent* made = nullptr;
    } source;

    juce::PropertyPanel panel;
    // An earlier section, so that index 1 below shows the new one was appended.
    panel.addSection("first", { new juce::BooleanPropertyComponent(source.value, "b", "on") });
    source.addPropertiesToPanel(panel);
    EXPECT_EQ(panel.getSectionNames(), juce::StringArray({ "first", "mine" }));
    EXPECT_TRUE(panel.isSectionOpen(1));
    ASSERT_NE(source.made, nullptr);
    // The source sets neither height, opacity nor colour itself, so these values come from
    // addPropertiesToPanel().
    EXPECT_EQ(source.made->getPreferredHeight(), 20);
    EXPECT_FALSE(source.made->isOpaque());
    EXPECT_EQ(source.made->findColour(juce::PropertyComponent::labelTextColourId), juce::Colours::white);
    for (auto* child : source.made->getChildren())
        EXPECT_FALSE(child->isOpaque());
}

TEST(ParameterGroup, FoundAmongTheParentsOnlyElseTheDefault)
{
    struct Group : juce::Component, ParameterGroup
    {
        bool areReadoutsShown() override { return true; }
    };

    juce::Component lonely;
    // The result is a reference, so without a group above, or for null, a default group answers,
    // and it shows no readouts.
    EXPECT_FALSE(ParameterGroup::findFor(&lonely).areReadoutsShown());
    EXPECT_FALSE(ParameterGroup::findFor(nullptr).areReadoutsShown());

    Group self;
    // The component is a group itself but is not asked, so the result is a different object.
    EXPECT_NE(&ParameterGroup::findFor(&self), static_cast<ParameterGroup*>(&self));

    Group outer;
    juce::Component middle, control;
    outer.addChildComponent(middle);
    middle.addChildComponent(control);
    // The search passes "middle", which is no group, and goes on to the next parent.
    EXPECT_EQ(&ParameterGroup::findFor(&control), static_cast<ParameterGroup*>(&outer));
}
